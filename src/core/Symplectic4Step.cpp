#include "core/Symplectic4Step.h"

#include <algorithm>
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

bool collideScalar(const IntegratorKernel::State &s, double &closestSquared)
{
    double closest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < s.n; ++i)
        for (size_t j = i + 1; j < s.n; ++j) {
            const double dx = s.x[i] - s.x[j], dy = s.y[i] - s.y[j], dz = s.z[i] - s.z[j];
            const double sq = dx * dx + dy * dy + dz * dz;
            if (sq < thresholdOf(s, i, j))
                return true;
            closest = std::min(closest, sq);
        }
    closestSquared = closest;
    return false;
}

// GCC 12 takes the deliberately undefined registers of its own AVX-512 intrinsics for uninitialised ones.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Lane by lane, the squared distance between the block's bodies (xi, yi, zi) and body j, summed in the
// order of the scalar test so that every instruction set decides alike (the build contracts no products).
// Vectors pass by reference: the code is always inlined into a function of their instruction set.
template <class Vector>
[[gnu::always_inline]] inline void squaredDistances(const Vector &xi, const Vector &yi, const Vector &zi,
                                                    const IntegratorKernel::State &s, size_t j, Vector &sq)
{
    const Vector dx = xi - s.x[j], dy = yi - s.y[j], dz = zi - s.z[j];
    sq = dx * dx + dy * dy + dz * dz;
}

// Block b of eight bodies against every body j >= b: each pair once (the diagonal block twice).
__attribute__((target("avx512f"))) bool collideAvx512(const IntegratorKernel::State &s, double &closestSquared)
{
    __m512d closest = _mm512_set1_pd(std::numeric_limits<double>::infinity());
    for (size_t b = 0; b < s.n; b += Lanes) {
        const __m512d xi = _mm512_loadu_pd(&s.x[b]), yi = _mm512_loadu_pd(&s.y[b]), zi = _mm512_loadu_pd(&s.z[b]);
        const __mmask8 valid = static_cast<__mmask8>(s.n - b >= Lanes ? 0xFFu : (1u << (s.n - b)) - 1);
        const double *blockThreshold = &s.touchSquared[b * s.stride];
        for (size_t j = b; j < s.n; ++j) {
            __m512d sq;
            squaredDistances(xi, yi, zi, s, j, sq);
            const __mmask8 pairs = valid & static_cast<__mmask8>(j - b < Lanes ? ~(1u << (j - b)) : 0xFFu);
            if (_mm512_mask_cmp_pd_mask(pairs, sq, _mm512_loadu_pd(&blockThreshold[j * Lanes]), _CMP_LT_OQ))
                return true;
            closest = _mm512_mask_min_pd(closest, pairs, closest, sq);
        }
    }
    closestSquared = _mm512_reduce_min_pd(closest);
    return false;
}

__attribute__((target("avx2"))) bool collideAvx2(const IntegratorKernel::State &s, double &closestSquared)
{
    const __m256d laneIndex = _mm256_set_pd(3, 2, 1, 0);
    const __m256d infinity = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    __m256d closest = infinity;
    for (size_t b = 0; b < s.n; b += Avx2Lanes) {
        const __m256d xi = _mm256_loadu_pd(&s.x[b]), yi = _mm256_loadu_pd(&s.y[b]), zi = _mm256_loadu_pd(&s.z[b]);
        const __m256d index = _mm256_add_pd(laneIndex, _mm256_set1_pd(double(b)));
        const __m256d valid = _mm256_cmp_pd(index, _mm256_set1_pd(double(s.n)), _CMP_LT_OQ);
        const double *blockThreshold = &s.touchSquared[b * s.stride];
        for (size_t j = b; j < s.n; ++j) {
            __m256d sq;
            squaredDistances(xi, yi, zi, s, j, sq);
            const __m256d pairs = _mm256_and_pd(valid, _mm256_cmp_pd(index, _mm256_set1_pd(double(j)), _CMP_NEQ_OQ));
            const __m256d hit = _mm256_cmp_pd(sq, _mm256_loadu_pd(&blockThreshold[j * Avx2Lanes]), _CMP_LT_OQ);
            if (_mm256_movemask_pd(_mm256_and_pd(hit, pairs)))
                return true;
            closest = _mm256_min_pd(closest, _mm256_blendv_pd(infinity, sq, pairs));
        }
    }
    alignas(32) double lanes[Avx2Lanes];
    _mm256_store_pd(lanes, closest);
    closestSquared = std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
    return false;
}

#pragma GCC diagnostic pop

// The full test is skipped while no two bodies can have come into contact since the last one: a pair's
// distance shrinks at most by the two bodies' displacements together, so while twice the largest
// displacement stays below the clearance that test found (the closest distance less the largest
// touching distance), every pair is still apart. The slack covers the rounding of these sums many times.
class ContactWatch {
public:
    static constexpr double Slack = 1e-9;

    ContactWatch(IntegratorKernel::State &s, Collide collide) : m_s(s), m_collide(collide) {}

    bool collides()
    {
        if (m_testedOnce && !mayHaveMet())
            return false;
        double closestSquared = 0.0;
        if (m_collide(m_s, closestSquared))
            return true;
        m_testedOnce = true;
        m_clearance = std::sqrt(closestSquared) * (1.0 - Slack) - m_s.largestTouch * (1.0 + Slack);
        m_s.testedX = m_s.x;
        m_s.testedY = m_s.y;
        m_s.testedZ = m_s.z;
        return false;
    }

private:
    bool mayHaveMet() const
    {
        double largest = 0.0;
        for (size_t i = 0; i < m_s.n; ++i) {
            const double dx = m_s.x[i] - m_s.testedX[i], dy = m_s.y[i] - m_s.testedY[i], dz = m_s.z[i] - m_s.testedZ[i];
            largest = std::max(largest, dx * dx + dy * dy + dz * dz);
        }
        // Written so that a position that is not a number sends the state to the full test.
        return !(2.0 * std::sqrt(largest) * (1.0 + Slack) < m_clearance);
    }

    IntegratorKernel::State &m_s;
    Collide m_collide;
    bool m_testedOnce = false;
    double m_clearance = 0.0;  // m
};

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
             BatchPath &path, bool &collided)
{
    // Each sub-step's length is formed once, so that every step rounds alike.
    const double outer = Xi * dt, inner = Chi * dt, middle = (1.0 - 2.0 * (Chi + Xi)) * dt;
    const double outerKick = 0.5 * (1.0 - 2.0 * Lambda) * dt, innerKick = Lambda * dt;
    ContactWatch watch(s, collide);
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
        collided = watch.collides();
        if (!collided && path.wants(done))
            path.record(done, s.x.data(), s.y.data(), s.z.data());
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
