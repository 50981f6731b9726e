#include "bench/core/PlanetarySystem.h"
#include "core/IntegratorKernel.h"
#include "core/RunLoop.h"
#include "core/TCelObjCollection.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void setCounters(benchmark::State &state, int n)
{
    const double pairTerms = double(n) * (n - 1) * TCelObjCollection::StepsPerTick;
    state.counters["pair"] =
        benchmark::Counter(pairTerms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One timer tick of the program: 1500 steps with the collision test after each.
template <IntegratorScheme Scheme>
void BM_RunSteps(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    auto c = makeSystem(n, 1, Scheme);
    for (auto _ : state) {
        const auto result = c->RunSteps(TCelObjCollection::StepsPerTick);
        if (result.collided)
            state.SkipWithError("the bodies collided");
        benchmark::DoNotOptimize(c->AllCelObj.data());
    }
    setCounters(state, n);
}

// The tick on one instruction set, the one RunSteps picks or a narrower one.
template <IntegratorKernel::InstructionSet Set, IntegratorScheme Scheme>
void BM_Kernel(benchmark::State &state)
{
    if (!IntegratorKernel::supports(Set)) {
        state.SkipWithError("not supported by this processor");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    auto c = makeSystem(n, 1, Scheme);
    IntegratorKernel kernel(Set);
    for (auto _ : state) {
        if (kernel.run(*c, TCelObjCollection::StepsPerTick).collided)
            state.SkipWithError("the bodies collided");
        benchmark::DoNotOptimize(c->AllCelObj.data());
    }
    setCounters(state, n);
}

// The same tick through the named step operations, for comparison.
void BM_NamedOperations(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    auto c = makeSystem(n);
    for (auto _ : state) {
        for (int s = 0; s < TCelObjCollection::StepsPerTick; ++s) {
            c->UpdateVelocities();
            c->UpdatePositions();
            c->UpdateAccelerations();
            int32_t i = -1, j = -1;
            if (c->CheckForCollision(i, j)) {
                state.SkipWithError("the bodies collided");
                break;
            }
        }
        benchmark::DoNotOptimize(c->AllCelObj.data());
    }
    setCounters(state, n);
}

// The whole tick before drawing (RunTick): the steps, then the display positions with the trail samples.
// At the kernel's step the inner planet turns 2 degrees per tick and every trail keeps one sample per
// tick; at 30 times the step it turns 62 degrees, and the trails keep 72 positions per tick between them.
void BM_RunTick(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    auto c = makeSystem(n, static_cast<double>(state.range(1)));
    for (auto _ : state) {
        if (RunTick(*c).collided)
            state.SkipWithError("the bodies collided");
        benchmark::DoNotOptimize(c->AllCelObj.data());
    }
    setCounters(state, n);
}

} // namespace

using Set = IntegratorKernel::InstructionSet;
constexpr IntegratorScheme Standard = IntegratorScheme::Standard, Symplectic4 = IntegratorScheme::Symplectic4;

BENCHMARK(BM_RunTick)->Args({2, 1})->Args({10, 1})->Args({10, 30})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RunSteps, Standard)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RunSteps, Symplectic4)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Kernel, Set::Avx2, Standard)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Kernel, Set::Avx2, Symplectic4)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Kernel, Set::Portable, Standard)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Kernel, Set::Portable, Symplectic4)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedOperations)->Arg(2)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
