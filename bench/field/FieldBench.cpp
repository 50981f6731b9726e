#include "field/GravitationalField.h"
#include "render/DrawtoScreen.h"
#include "render/Viewport2D.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Star {
    float x;  // px on a 1600 x 900 view
    float y;
    float solarMasses;
    float width;  // px, the image on the main view
    float imageScale = 20.0f;  // the image's enlargement
};

// Three stars of unequal mass in a triangle, as a three-body activity shows them.
const std::vector<Star> threeStars = {{600, 350, 1.0f, 36}, {1000, 400, 0.7f, 30}, {820, 620, 0.4f, 24}};

// Ten bodies all heavy enough for lines and contours of their own: every one seeds 19 contours.
const std::vector<Star> tenBodies = {{300, 200, 1.0f, 36},  {650, 150, 0.3f, 20},  {1000, 250, 0.8f, 32},
                                     {1350, 180, 0.2f, 18}, {400, 500, 0.5f, 26},  {800, 450, 0.9f, 34},
                                     {1200, 520, 0.4f, 24}, {250, 750, 0.25f, 20}, {700, 760, 0.6f, 28},
                                     {1300, 780, 0.15f, 16}};

// Two equal stars three hundred view heights above the view (a view origin "OrFracY" of -300): before the
// field's work was bounded by the view, their contours were traced at 0.1 px for seconds to draw nothing.
const std::vector<Star> farOffStars = {{650, -270000, 1.0f, 36}, {950, -270000, 1.0f, 36}};

// A planet in the middle with its sun 40 views to the left, as an activity centred on the planet shows it:
// the planet's lines and contours, which cross the sun's field.
const std::vector<Star> sunOffScreen = {{-64000, 450, 1.0f, 36}, {800, 450, 0.001f, 24}};

// The most work of 3300 random set-ups (1 to 12 bodies, masses from 1e-30 to 1e40 kg, images of 6 to 3000 px,
// anywhere from the view to a million pixels off) once the work was bounded: 109 contours of 2.9 million
// steps in all for eleven bodies, some contours running far out of the view before they end.
const std::vector<Star> worstRandom = {
    {616.83f, 794.543f, 0.2403f, 9.64796f, 2.77434f},     {794.843f, 452.365f, 0.02363f, 22.6193f, 145.588f},
    {818.405f, 345.838f, 5.153e-34f, 11.4571f, 113.799f}, {511.493f, 413.668f, 0.8726f, 653.754f, 7.13588f},
    {1560.46f, 37.0326f, 3.545f, 42.2661f, 3.07742f},     {1275.43f, 541.74f, 1.058e-39f, 8.01526f, 2.30349f},
    {2434.38f, -1824.8f, 0.6659f, 8.94202f, 2.49532f},    {796.992f, 256.722f, 0.1608f, 9.36131f, 200.656f},
    {1174.22f, 572.603f, 1.349f, 289.121f, 260.522f},     {914.777f, 169.817f, 4.92f, 77.2681f, 520.972f},
    {79538.6f, 67564.7f, 0.2019f, 19.4555f, 14.3581f}};

constexpr float ViewWidth = 1600.0f, ViewHeight = 900.0f;
constexpr double ScaleFactor = 1.6e12;  // m across the view's width

// A main view with the bodies drawn where the list puts them through a camera looking straight down, and
// the field view beside it, both 1600 x 900 at device-pixel ratio 1, with field lines and equipotentials on.
struct FieldScene {
    QTemporaryDir folder;
    TViewport2D mainView{TViewport2D::Kind::Main, ViewWidth, ViewHeight, 1.0f};
    TViewport2D fieldView{TViewport2D::Kind::Field, ViewWidth, ViewHeight, 1.0f};
    TCamera2D camera;

    explicit FieldScene(const std::vector<Star> &stars)
    {
        mainView.ObjectsFolder = folder.path();
        TCelObjCollection &c = mainView.MyCelObjCollection;
        c.ScaleFactor = ScaleFactor;
        c.Options.ShowFieldLines = true;
        c.Options.ShowEquipots = true;
        camera.d = static_cast<float>(0.6 * ScaleFactor);
        const double metresPerPixel = ScaleFactor / ViewWidth;
        for (const Star &s : stars) {
            TCelObj2D body("Star", 0xFFFFD040u);
            body.Mass = 2e30f * s.solarMasses;
            body.ImageScale = s.imageScale;
            body.Radius = static_cast<float>(s.width / 2 * metresPerPixel / body.ImageScale);
            body.PosRelToCentralBody = {(s.x - ViewWidth / 2) * metresPerPixel, (ViewHeight / 2 - s.y) * metresPerPixel,
                                        0.0};
            c.AllCelObj.push_back(std::move(body));
        }
        SetPrevScreenPositions(camera, c, mainView);
        DrawBodies(camera, c, mainView);
    }
    FieldModel model() const
    {
        return FieldBodiesFromAbove(camera, mainView.MyCelObjCollection, mainView.BodyImages, ViewWidth, ViewHeight)
            .model;
    }
};

void reportTraces(benchmark::State &state, const FieldDrawing &drawing)
{
    int64_t points = 0;
    for (const auto &line : drawing.fieldLines)
        points += static_cast<int64_t>(line.points.size());
    int64_t steps = 0;
    for (const auto &contour : drawing.equipotentials)
        steps += contour.steps;
    state.counters["lines"] = static_cast<double>(drawing.fieldLines.size());
    state.counters["contours"] = static_cast<double>(drawing.equipotentials.size());
    state.counters["line_points"] = static_cast<double>(points);
    state.counters["contour_steps"] = static_cast<double>(steps);
}

// What opening the tab costs: clearing, tracing, painting and stamping the bodies.
void BM_DrawGravitationalField(benchmark::State &state, const std::vector<Star> *stars)
{
    FieldScene scene(*stars);
    for (auto _ : state)
        DrawGravitationalField(scene.fieldView, scene.mainView, scene.camera, scene.mainView.MyCelObjCollection);
    reportTraces(state, TraceGravitationalField(scene.model(), scene.mainView.MyCelObjCollection.Options));
}

// The tracing alone, on all of the pool's threads.
void BM_TraceGravitationalField(benchmark::State &state, const std::vector<Star> *stars)
{
    FieldScene scene(*stars);
    const FieldModel model = scene.model();
    for (auto _ : state)
        benchmark::DoNotOptimize(TraceGravitationalField(model, scene.mainView.MyCelObjCollection.Options));
}

// One field evaluation, the step of every trace: ten of them per pixel of a contour.
void BM_FieldAtScreenPoint(benchmark::State &state, const std::vector<Star> *stars)
{
    FieldScene scene(*stars);
    const FieldModel model = scene.model();
    TPointF P{123.4f, 567.8f};
    for (auto _ : state) {
        const TPointF F = FieldAtScreenPoint(model, P);
        benchmark::DoNotOptimize(F);
        P.X += 1e-3f;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_FieldAtScreenPoint, three_bodies, &threeStars);
BENCHMARK_CAPTURE(BM_FieldAtScreenPoint, ten_bodies, &tenBodies);
BENCHMARK_CAPTURE(BM_DrawGravitationalField, three_bodies, &threeStars)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawGravitationalField, ten_bodies, &tenBodies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TraceGravitationalField, three_bodies, &threeStars)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TraceGravitationalField, ten_bodies, &tenBodies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawGravitationalField, far_off_stars, &farOffStars)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawGravitationalField, sun_off_screen, &sunOffScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawGravitationalField, worst_random, &worstRandom)->Unit(benchmark::kMillisecond)->UseRealTime();
