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

// The slowest of 3300 random set-ups (1 to 12 bodies, masses from 1e-30 to 1e40 kg, images of 6 to 3000 px,
// anywhere from the view to a million pixels off) once the work was bounded: 40 contours of 2.2 million steps
// in all, some running far out of the view before they end.
const std::vector<Star> worstRandom = {
    {-417.009f, -2745.19f, 0.8769f, 134.455f, 486.628f}, {5788.83f, -21039.1f, 0.7067f, 3038.0f, 14.624f},
    {1581.02f, 86.4486f, 1.329e-44f, 14.3134f, 6.1261f},  {84.1162f, 885.03f, 1.355e-06f, 7.78267f, 78.0704f},
    {1053.66f, 266.569f, 0.1428f, 1465.69f, 6.34688f},    {1493.28f, 932.202f, 4.184f, 743.77f, 32.6374f},
    {804.176f, 450.273f, 0.02634f, 2135.53f, 34.239f},    {795.536f, 6.61892f, 1.578e-46f, 3142.44f, 223.575f},
    {799.805f, 448.73f, 0.4736f, 357.642f, 2.224f},       {75.1627f, 141.522f, 2.216e-14f, 49.0937f, 66.3296f}};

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
