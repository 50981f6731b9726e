// The preview a drag shows, from the mouse move that asks for it to the dotted paths painted over a
// 1600 x 900 view: the request handed to the preview worker, the copy prepared and run on the worker's
// thread, its reports delivered to this thread and the paths painted. Wall-clock time, as the user waits.

#include "app/simulation/PreviewWorker.h"
#include "core/SimulationPreparation.h"
#include "files/SimulationFile.h"
#include "render/ViewOverlay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <numbers>
#include <string>

namespace {

// CPU time of the whole process (ms): the worker's thread and this one, whatever else loads the machine.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A star and nine planets on circles 0.4 AU apart, each a quarter turn further round than the one inside
// it; the innermost, at 0.8 AU with a year of 261 days, is the dragged one. dtSeconds 0 asks for the
// program's own step, which gives it 27 ticks a year; 86.4 s gives it 174.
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
        const double r = 0.4 * au * (k + 1), angle = 1.5707963 * k, speed = std::sqrt(G * starMass / r);
        request.input.bodies.push_back({"P" + std::to_string(k), "1e24", "6000", text(r * std::cos(angle) / 1000),
                                        text(r * std::sin(angle) / 1000), "0", text(-speed * std::sin(angle)),
                                        text(speed * std::cos(angle)), "0", "1", 0xFF4080FFu});
    }
    request.input.viewportWidth = 1600;
    request.input.viewportHeight = 900;
    request.draggedBody = 1;
    return request;
}

// The example of the program: the Sun, the Earth and the Moon with a step of 60 s; the Earth is dragged,
// and its year takes 351 ticks.
PreviewRequest sunEarthMoon()
{
    PreviewRequest request;
    CameraSettings camera;
    OpenSimulationFile(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx", request.setup, camera, NumberLocale::point());
    request.input.bodies = request.setup.CelObjDataList;
    request.input.viewportWidth = 1600;
    request.input.viewportHeight = 900;
    request.draggedBody = 1;
    return request;
}

// Arg: the ten bodies' step in tenths of a second (0: the program's own), or -1 for the example.
void BM_DragPreview(benchmark::State &state)
{
    const PreviewRequest request = state.range(0) < 0 ? sunEarthMoon() : tenBodies(double(state.range(0)) / 10);
    TCelObjCollection view;
    if (!PrepareSimulationQuietly(request.input, request.setup, view).ok) {
        state.SkipWithError("the set-up was refused");
        return;
    }
    TViewport2D viewport(TViewport2D::Kind::Main, 1600, 900, 1);
    TCamera2D camera;
    camera.setAngle(float(std::numbers::pi / 6));
    camera.d = float(0.6 * view.ScaleFactor);
    QImage picture(1600, 900, QImage::Format_ARGB32_Premultiplied);

    PreviewWorker worker;
    PreviewPaths last;
    double firstMs = 0, doneMs = 0;
    bool done = false;
    QElapsedTimer clock;
    QObject::connect(&worker, &PreviewWorker::updated, [&](const PreviewPaths &paths, bool finished) {
        picture.fill(Qt::black);
        QPainter painter(&picture);
        PaintPreviewPaths(painter, camera, view, viewport, paths);
        painter.end();
        if (firstMs == 0)
            firstMs = clock.nsecsElapsed() / 1e6;
        if (finished) {
            doneMs = clock.nsecsElapsed() / 1e6;
            last = paths;
            done = true;
        }
    });
    double firstSum = 0, cpuSum = 0;
    for (auto _ : state) {
        firstMs = 0;
        done = false;
        const double cpuBefore = processCpuMs();
        clock.start();
        worker.request(request);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(doneMs / 1000);
        firstSum += firstMs;
        cpuSum += processCpuMs() - cpuBefore;
    }
    size_t points = 0;
    for (const auto &path : last.paths)
        points += path.size();
    state.counters["days"] = last.spanSeconds / 86400;
    state.counters["points"] = double(points);
    state.counters["first_ms"] = firstSum / double(state.iterations());
    state.counters["cpu_ms"] = cpuSum / double(state.iterations());
}

} // namespace

BENCHMARK(BM_DragPreview)->Arg(0)->Arg(864)->Arg(-1)->UseManualTime()->Unit(benchmark::kMillisecond);
