#include "bench/core/PlanetarySystem.h"
#include "core/EnergyError.h"
#include "core/OrbitElements.h"
#include "core/OrbitElementsPanel.h"
#include "core/WriteOrbitData.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The orbit elements of every body, as the panel computes them once per tick: the primary of each body
// among all the others, then its two-body elements.
void BM_FindOrbitElements(benchmark::State &state)
{
    const auto c = makeSystem(static_cast<int>(state.range(0)));
    std::vector<OrbitElements> elements;
    for (auto _ : state) {
        FindOrbitElements(c->AllCelObj, c->G, elements);
        benchmark::DoNotOptimize(elements.data());
    }
}

// The panel's text of a tick: the elements, the energy error and the lines.
void BM_OrbitElementsPanelText(benchmark::State &state)
{
    const auto c = makeSystem(static_cast<int>(state.range(0)));
    TakeStartEnergy(*c);
    std::vector<OrbitElements> elements;
    for (auto _ : state) {
        FindOrbitElements(c->AllCelObj, c->G, elements);
        auto lines = OrbitElementsLines(c->AllCelObj, elements, false, EnergyError(*c), NumberLocale::point());
        benchmark::DoNotOptimize(lines.data());
    }
}

// The orbit readout's text of a tick with speeds and energies on, to compare with.
void BM_OrbitReadoutText(benchmark::State &state)
{
    const auto c = makeSystem(static_cast<int>(state.range(0)));
    c->Options.ShowVel = c->Options.ShowEnergy = true;
    for (auto _ : state) {
        auto lines = WriteOrbitData(*c, NumberLocale::point());
        benchmark::DoNotOptimize(lines.data());
    }
}

} // namespace

BENCHMARK(BM_FindOrbitElements)->Arg(3)->Arg(12)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbitElementsPanelText)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbitReadoutText)->Arg(12)->Unit(benchmark::kMicrosecond);
