// The main window at 1600 x 900 on the offscreen platform, ten bodies with trails, the readout (speed and
// energy) and the axes: how many ticks per second it keeps and where a tick's time goes.

#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"
#include "app/simulation/RunControl.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "app/window/SetupCommands.h"
#include "app/window/TForm1.h"
#include "core/MessageSink.h"
#include "core/RunLoop.h"
#include "input/InputGrid.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <memory>

namespace {

class NoDialogs : public FileDialogService {
public:
    QString choose(const FileDialogSpec &, const QString &, QWidget *) override { return {}; }
};

// A star with nine planets on circular orbits 0.4 AU apart, as grid rows.
TCelObjData row(int k)
{
    constexpr double au = 1.496e8, sunMass = 1.99e30, G = 6.67e-11;
    TCelObjData d;
    d.aName = k == 0 ? "Sun" : "Planet" + std::to_string(k);
    d.aMass = k == 0 ? "1.99E30" : "6E24";
    d.aRadius = k == 0 ? "7E5" : "6400";
    const double r = 0.4 * au * k;
    d.aPosx = std::to_string(r);
    d.aPosy = d.aPosz = d.aVelocityx = d.aVelocityz = "0";
    d.aVelocityy = k == 0 ? "0" : std::to_string(std::sqrt(G * sunMass / (r * 1000)));
    d.aImageScale = "1";
    d.aColor = 0xFF000000u | (0x1F3F7Fu * (k + 1));
    return d;
}

struct Program {
    QTemporaryDir folder;
    NoDialogs dialogs;
    UserFolders folders{folder.path(), folder.path()};
    FileDialogService::Installation installedDialogs{dialogs};
    UserFolders::Installation installedFolders{folders};
    TForm1 window{NumberLocale::point()};
    SimulationPage &page = *window.findChild<SimulationPage *>();

    Program()
    {
        window.resize(1600, 900);
        window.show();
        QCoreApplication::processEvents();
        ParametersDrawer *drawer = page.drawer();
        for (int k = 0; k < 8; ++k)
            drawer->grid()->AddGridRow();
        for (int k = 0; k < 10; ++k)
            drawer->grid()->setRowData(k, row(k));
        for (QCheckBox *box : drawer->findChildren<QCheckBox *>())
            if (box->text() == QStringLiteral("Coordinate System"))
                box->setChecked(true);
        window.menus().MnSpeed->trigger();
        window.menus().MnEnergy->trigger();
        window.setup().confirm();
        QCoreApplication::processEvents();
    }
};

Program &program()
{
    static Program p;
    return p;
}

using Clock = std::chrono::steady_clock;
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the user-interface thread, ms: on a shared machine the steadier figure.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The Orbit Elements panel on with the benchmark's argument 1, off with 0.
Program &programWithOrbitElements(const benchmark::State &state)
{
    Program &p = program();
    QAction &orbitElements = *p.window.menus().MnOrbitElements;
    if (orbitElements.isChecked() != (state.range(0) == 1))
        orbitElements.trigger();
    return p;
}

// One tick as the timer runs it (1500 steps, drawing, time and readout), then the widget painted at once.
void BM_MainWindowTick(benchmark::State &state)
{
    Program &p = programWithOrbitElements(state);
    ViewportWidget *view = p.page.view();
    double tickMs = 0, paintMs = 0, tickCpuMs = 0, paintCpuMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        p.window.runControl().RunSimulation();
        const auto t1 = Clock::now();
        const double c1 = threadCpuMs();
        view->repaint();
        tickMs += ms(t1 - t0);
        paintMs += ms(Clock::now() - t1);
        tickCpuMs += c1 - c0;
        paintCpuMs += threadCpuMs() - c1;
    }
    const double n = double(state.iterations());
    state.counters["tick_ms"] = tickMs / n;
    state.counters["paint_ms"] = paintMs / n;
    state.counters["tick_cpu_ms"] = tickCpuMs / n;
    state.counters["paint_cpu_ms"] = paintCpuMs / n;
    state.counters["ticks_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainWindowTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

// The stepping alone: the same ten bodies, 1500 steps and the display positions, no drawing.
void BM_SteppingOnly(benchmark::State &state)
{
    TCelObjCollection &c = program().window.state().collection();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunTick(c));
}
BENCHMARK(BM_SteppingOnly)->Unit(benchmark::kMillisecond)->Iterations(300);

// The real pace: the 10 ms timer and the event loop for two seconds, the window repainting as it does.
void BM_TimerPace(benchmark::State &state)
{
    Program &p = programWithOrbitElements(state);
    for (auto _ : state) {
        int ticks = 0;
        const auto connection = QObject::connect(&p.window.runControl(), &RunControl::ticked, [&] { ++ticks; });
        p.window.runControl().ActionStartStopExecute();
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        p.window.runControl().ActionStartStopExecute();
        QObject::disconnect(connection);
        state.counters["ticks_per_s"] = ticks / (clock.elapsed() / 1000.0);
    }
}
BENCHMARK(BM_TimerPace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
