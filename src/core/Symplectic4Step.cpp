#include "core/Symplectic4Step.h"

#include <cmath>
#include <limits>

#include <immintrin.h>

namespace Symplectic4 {

namespace {

// The AVX-512 path holds eight bodies per register, the AVX2 path four, as in the force evaluation.
constexpr size_t Lanes = 8;
constexpr size_t Avx2Lanes = 4;

void drift(IntegratorKernel::State &s, double h)
{
    for (size_t i = 0; i < s.n; ++i) {
        s.x[i] = s.x[i] + s.vx[i] * h;
        s.y[i] = s.y[i] + s.vy[i] * h;
        s.z[i] = s.z[i] + s.vz[i] * h;
    }
}

void kick(IntegratorKernel::State &s, double h)
{
    for (size_t i = 0; i < s.n; ++i) {
        s.vx[i] = s.vx[i] + s.newAx[i] * h;
        s.vy[i] = s.vy[i] + s.newAy[i] * h;
        s.vz[i] = s.vz[i] + s.newAz[i] * h;
    }
}

// The threshold of body i (in block b = i - i % width) and body j >= b, where the kernel stored it.
double thresholdOf(const IntegratorKernel::State &s, size_t i, size_t j)
{
    const size_t b = i - i % s.width;
    return s.touchSquared[b * s.stride + j * s.width + (i - b)];
}

bool collideScalar(const IntegratorKernel::State &s)
{
    for (size_t i = 0; i < s.n; ++i)
        for (size_t j = i + 1; j < s.n; ++j) {
            const double dx = s.x[i] - s.x[j], dy = s.y[i] - s.y[j], dz = s.z[i] - s.z[j];
            if (dx * dx + dy * dy + dz * dz < thresholdOf(s, i, j))
                return true;
        }
    return false;
}

// Block b of eight bodies against every body j >= b: each pair once (the diagonal block twice).
__attribute__((target("avx512f"))) bool collideAvx512(const IntegratorKernel::State &s)
{
    for (size_t b = 0; b < s.n; b += Lanes) {
        const __m512d xi = _mm512_loadu_pd(&s.x[b]), yi = _mm512_loadu_pd(&s.y[b]), zi = _mm512_loadu_pd(&s.z[b]);
        const __mmask8 valid = static_cast<__mmask8>(s.n - b >= Lanes ? 0xFFu : (1u << (s.n - b)) - 1);
        const double *blockThreshold = &s.touchSquared[b * s.stride];
        for (size_t j = b; j < s.n; ++j) {
            const __m512d dx = _mm512_sub_pd(xi, _mm512_set1_pd(s.x[j]));
            const __m512d dy = _mm512_sub_pd(yi, _mm512_set1_pd(s.y[j]));
            const __m512d dz = _mm512_sub_pd(zi, _mm512_set1_pd(s.z[j]));
            const __m512d sq = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)),
                                             _mm512_mul_pd(dz, dz));
            const __mmask8 other = static_cast<__mmask8>(j - b < Lanes ? ~(1u << (j - b)) : 0xFFu);
            if (_mm512_mask_cmp_pd_mask(other & valid, sq, _mm512_loadu_pd(&blockThreshold[j * Lanes]), _CMP_LT_OQ))
                return true;
        }
    }
    return false;
}

__attribute__((target("avx2"))) bool collideAvx2(const IntegratorKernel::State &s)
{
    const __m256d laneIndex = _mm256_set_pd(3, 2, 1, 0);
    for (size_t b = 0; b < s.n; b += Avx2Lanes) {
        const __m256d xi = _mm256_loadu_pd(&s.x[b]), yi = _mm256_loadu_pd(&s.y[b]), zi = _mm256_loadu_pd(&s.z[b]);
        const __m256d index = _mm256_add_pd(laneIndex, _mm256_set1_pd(double(b)));
        const __m256d valid = _mm256_cmp_pd(index, _mm256_set1_pd(double(s.n)), _CMP_LT_OQ);
        const double *blockThreshold = &s.touchSquared[b * s.stride];
        for (size_t j = b; j < s.n; ++j) {
            const __m256d dx = _mm256_sub_pd(xi, _mm256_set1_pd(s.x[j]));
            const __m256d dy = _mm256_sub_pd(yi, _mm256_set1_pd(s.y[j]));
            const __m256d dz = _mm256_sub_pd(zi, _mm256_set1_pd(s.z[j]));
            const __m256d sq = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)),
                                             _mm256_mul_pd(dz, dz));
            const __m256d other = _mm256_cmp_pd(index, _mm256_set1_pd(double(j)), _CMP_NEQ_OQ);
            const __m256d hit = _mm256_cmp_pd(sq, _mm256_loadu_pd(&blockThreshold[j * Avx2Lanes]), _CMP_LT_OQ);
            if (_mm256_movemask_pd(_mm256_and_pd(hit, _mm256_and_pd(other, valid))))
                return true;
        }
    }
    return false;
}

} // namespace

Collide CollisionTestFor(IntegratorKernel::InstructionSet set)
{
    switch (set) {
    case IntegratorKernel::InstructionSet::Avx512:
        return collideAvx512;
    case IntegratorKernel::InstructionSet::Avx2:
        return collideAvx2;
    default:
        return collideScalar;
    }
}

double CollisionThreshold(double touch)
{
    // t^2 rounded lies within an ulp or two of the least square whose root reaches t.
    double t2 = touch * touch;
    while (t2 > 0.0 && std::sqrt(std::nextafter(t2, 0.0)) >= touch)
        t2 = std::nextafter(t2, 0.0);
    while (std::sqrt(t2) < touch)
        t2 = std::nextafter(t2, std::numeric_limits<double>::infinity());
    return t2;
}

int RunSteps(IntegratorKernel::State &s, double dt, int maxSteps, Accelerate accelerate, Collide collide,
             bool &collided)
{
    // Each sub-step's length is formed once, so that every step rounds alike.
    const double outer = Xi * dt, inner = Chi * dt, middle = (1.0 - 2.0 * (Chi + Xi)) * dt;
    const double outerKick = 0.5 * (1.0 - 2.0 * Lambda) * dt, innerKick = Lambda * dt;
    int done = 0;
    while (done < maxSteps && !collided) {
        drift(s, outer);
        accelerate(s);
        kick(s, outerKick);
        drift(s, inner);
        accelerate(s);
        kick(s, innerKick);
        drift(s, middle);
        accelerate(s);
        kick(s, innerKick);
        drift(s, inner);
        accelerate(s);
        kick(s, outerKick);
        drift(s, outer);
        ++done;
        collided = collide(s);
    }
    if (done > 0) {
        accelerate(s);
        s.ax = s.newAx;
        s.ay = s.newAy;
        s.az = s.newAz;
    }
    return done;
}

} // namespace Symplectic4
