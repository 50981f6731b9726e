/*
 * Times ComputePreview run directly on a star and nine planets, with no worker, thread or
 * painting. Each iteration builds a fresh preview. The counters report the days and point count of
 * the last one.
 */
#include "core/OrbitPreview.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// The set-up of IntegratorBench as texts: a star and nine planets on circles 0.4 AU apart, the innermost
// (dragged) with a year of 261 days.
PreviewRequest tenBodies(double dtSeconds)
{
    PreviewRequest request;
    request.setup.Empty();
    request.setup.ArrowScaleCorrection = 1;
    request.setup.DeltaT = dtSeconds;
    const double starMass = 2e30, au = 1.496e11, G = 6.67e-11;
    const auto text = [](double x) { return std::to_string(x); };
    request.input.bodies.push_back({"Star", "2e30", "700000", "0", "0", "0", "0", "0", "0", "1", 0xFFFFFF00u});
    for (int k = 1; k < 10; ++k) {
        // Each planet sits a quarter turn further round than the one inside it. The speed sqrt(G M
        // / r) gives a circular orbit, and the velocity (-sin, cos) points along it.
        const double r = 0.4 * au * (k + 1), angle = 1.5707963 * k, speed = std::sqrt(G * starMass / r);
        request.input.bodies.push_back({"P" + std::to_string(k), "1e24", "6000", text(r * std::cos(angle) / 1000),
                                        text(r * std::sin(angle) / 1000), "0", text(-speed * std::sin(angle)),
                                        text(speed * std::cos(angle)), "0", "1", 0xFF4080FFu});
    }
    request.draggedBody = 1;
    return request;
}

void BM_OrbitPreview(benchmark::State &state)
{
    // The argument is in tenths of a second, so 864 gives a step of 86.4 s and 0 the program's own
    // step.
    const PreviewRequest request = tenBodies(double(state.range(0)) / 10);
    size_t points = 0;
    double span = 0;
    for (auto _ : state) {
        const PreviewPaths preview = ComputePreview(request);
        // Reset each iteration, so the counter counts only the last preview's points.
        points = 0;
        for (const auto &path : preview.paths)
            points += path.size();
        span = preview.spanSeconds;
        benchmark::DoNotOptimize(preview.paths.data());
    }
    state.counters["days"] = span / 86400;
    state.counters["points"] = double(points);
}

} // namespace

BENCHMARK(BM_OrbitPreview)->Arg(864)->Arg(0)->Unit(benchmark::kMillisecond);
