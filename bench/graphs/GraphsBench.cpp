#include "core/GraphRecording.h"
#include "graphs/GraphsRect.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

void addSunEarthMoon(TCelObjCollection &c)
{
    for (const auto &[name, mass] : {std::pair{"Sun", 1.99e30f}, {"Earth", 5.98e24f}, {"Moon", 7.35e22f}})
        c.AllCelObj.emplace_back(name, 0xFF2080FFu).Mass = mass;
}

// Fills every series of the sun, planet and moon: 5000 samples of wavy speeds, distances and energies.
void recordFullSeries(TCelObjCollection &c)
{
    const double orbit = 1.496e11;
    for (int tick = 0; tick < GraphSeriesCapacity; ++tick) {
        const double phase = tick * 2 * std::numbers::pi / 365;
        const double moonPhase = tick * 2 * std::numbers::pi / 27.3;
        c.Time = 90000.0 * (tick + 1);
        c.AllCelObj[0].NewPos = {4.5e5 * std::cos(phase), 4.5e5 * std::sin(phase), 0};
        c.AllCelObj[1].NewPos = {orbit * std::cos(phase), orbit * std::sin(phase), 0};
        c.AllCelObj[2].NewPos = c.AllCelObj[1].NewPos + TMYPoint3D{3.844e8 * std::cos(moonPhase), 3.844e8 * std::sin(moonPhase), 0};
        for (size_t b = 0; b < 3; ++b) {
            c.AllCelObj[b].v = {(b + 1) * 1e4 * std::sin(phase + b), 29780.0, 0};
            c.AllCelObj[b].a = {6e-3 * std::cos(moonPhase + b), 0, 0};
        }
        SaveAxisData(c);
    }
}

// From Stop to the painted tab: the four charts filled from 14 full series, then the events the window
// would handle next (the charts' layout and the tab's repaint).
void BM_StopToPaintedTab(benchmark::State &state)
{
    TCelObjCollection c;
    GraphsRect graphs(NumberLocale::point());
    graphs.setAttribute(Qt::WA_DontShowOnScreen);
    graphs.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    graphs.show();
    addSunEarthMoon(c);
    graphs.CreateCharts(c);
    recordFullSeries(c);
    for (auto _ : state) {
        graphs.DrawAllGraphs(c);
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_StopToPaintedTab)->Args({1200, 800})->Args({1900, 1000})->Unit(benchmark::kMillisecond);

// The same filled charts captured as a picture, as the headless runner saves them.
void BM_GraphsPicture(benchmark::State &state)
{
    TCelObjCollection c;
    GraphsRect graphs(NumberLocale::point());
    graphs.setAttribute(Qt::WA_DontShowOnScreen);
    graphs.resize(1200, 800);
    graphs.show();
    addSunEarthMoon(c);
    graphs.CreateCharts(c);
    recordFullSeries(c);
    graphs.DrawAllGraphs(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(graphs.picture());
}
BENCHMARK(BM_GraphsPicture)->Unit(benchmark::kMillisecond);

// One tick's sample of a three-body run.
void BM_SaveAxisData(benchmark::State &state)
{
    TCelObjCollection c;
    for (int b = 0; b < 3; ++b)
        c.AllCelObj.emplace_back("B", 0u).NewPos = {1e9 * b, 0, 0};
    CreateAxisData(c);
    for (auto _ : state) {
        // Keep the series from filling up, which would skip the stores.
        if (c.AxisDataTime.NrItems == GraphSeriesCapacity)
            CreateAxisData(c);
        SaveAxisData(c);
    }
}
BENCHMARK(BM_SaveAxisData);

} // namespace
