#include "cli/CliSimulation.h"
#include "cli/FieldPicture.h"
#include "cli/GraphsPicture.h"
#include "cli/MainViewPicture.h"
#include "files/OpenSaveJSON.h"
#include "fuzz/FuzzInput.h"

#include <QApplication>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Any bytes through the whole program without a window: the .simx reader, the checks and preparation of
// OK, a few ticks drawn into the main view, the field view and the charts where the file switches them on,
// then Save as and reading the saved text back, which must give the same set-up.
namespace {

// The time per input stays bounded: a file may hold any number of bodies, and a tick costs 1500 N^2.
constexpr size_t MaxBodies = 12;
constexpr int Ticks = 3;
const MainViewPicture::Look SmallView{200, 150, std::nullopt, false};

// One application for the whole run, never destroyed: at exit it would go after statics it uses.
void startApplication()
{
    static QApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "PipelineFuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "PipelineFuzz: %s\n", what);
    std::abort();
}

bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Save as of the prepared simulation, read back as Open reads it.
void expectSavedSetupReadsBack(const TCelObjCollection &c, const CameraSettings &camera, NumberLocale locale)
{
    TSimulationData back;
    ResetForOpen(back);
    CameraSettings backCamera;
    if (!ReadSimxText(SimxText(c, camera, locale), "saved.simx", backCamera, back, locale))
        fail("the saved simulation does not read back");
    if (back.CelObjDataList != c.CelObjDataList || !(back.Options == c.Options))
        fail("the saved bodies or switches read back changed");
    if (!sameBits(back.DeltaT, c.DeltaT) || !sameBits(back.DeltaTConstant, c.DeltaTConstant) || !sameBits(back.G, c.G))
        fail("the saved time step or G reads back changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InstallSilentSink();
    startApplication();
    const NumberLocale locale = NumberLocale::point();
    auto simulation = std::make_unique<CliSimulation>();
    ResetForOpen(simulation->setup);
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    if (!ReadSimxText(bytes, "fuzz.simx", simulation->camera, simulation->setup, locale) ||
        simulation->setup.CelObjDataList.size() > MaxBodies || PrepareRead(*simulation, locale) != CliExit::Ok)
        return 0;

    TCelObjCollection &c = simulation->collection;
    // Graphs exist for at most three bodies; start refuses more with a message.
    std::unique_ptr<GraphsPicture> graphs;
    if (c.Options.ShowGraph)
        graphs = GraphsPicture::start(c, SmallView.width, SmallView.height);
    MainViewPicture view(*simulation, SmallView);
    view.drawStart();
    for (int t = 0; t < Ticks; ++t) {
        const TickResult tick = view.tick();
        if (tick.failed() || tick.collided)
            break;
    }
    view.picture();
    if (c.Options.ShowField && c.OnlyMovementInXYPlane())
        FieldPicture(view.mainViewport(), view.mainCamera(), c);
    if (graphs)
        graphs->picture();
    expectSavedSetupReadsBack(c, view.cameraSettings(), locale);
    return 0;
}
