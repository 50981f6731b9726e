#include "CoreTestSupport.h"
#include "RecordingSink.h"

#include "core/OrbitPreview.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace coretest;

namespace {

constexpr double Year = 3.15576e7;  // s

class OrbitPreviewTest : public ::testing::Test {
protected:
    OrbitPreviewTest()
    {
        request.setup.Empty();
        request.setup.ArrowScaleCorrection = 1;
        request.setup.DeltaT = 300;  // s: a year in 70 ticks
    }
    // The Sun and the Earth at speed vy (m/s); the Earth is the dragged body.
    void sunAndEarth(double vy)
    {
        request.input.bodies = {bodyRow("Sun", 1.99e30, 7e5, {}), bodyRow("Earth", 5.98e24, 6378, {1.496e8, 0, 0}, {0, vy, 0})};
        request.draggedBody = 1;
    }

    RecordingSink sink;
    PreviewRequest request;
};

} // namespace

TEST_F(OrbitPreviewTest, TheEarthsPeriodIsAYearAndAnEscapeHasNone)
{
    sunAndEarth(29780);
    TCelObjCollection c;
    ASSERT_TRUE(PrepareSimulation(request.input, request.setup, c).ok);
    EXPECT_NEAR(BoundPeriod(c, 1) / Year, 1.0, 0.01);
    EXPECT_NEAR(BoundPeriod(c, 0) / Year, 1.0, 0.01);  // the Sun about the Earth: the same pair

    sunAndEarth(45000);  // beyond the escape speed of 42.1 km/s
    TCelObjCollection escaping;
    ASSERT_TRUE(PrepareSimulation(request.input, request.setup, escaping).ok);
    EXPECT_EQ(BoundPeriod(escaping, 1), 0.0);
    EXPECT_EQ(PreviewTicks(escaping, 1), std::min(EscapeTicks, PreviewTickBudget(2, IntegratorScheme::Standard)));
}

// The preview is the run that OK would start: the same samples as the trails of that run, for about one
// period of the dragged body, after which the Earth is back where it started.
TEST_F(OrbitPreviewTest, ThePathsAreTheTrailsOfTheRunAndCoverOnePeriod)
{
    sunAndEarth(29780);
    const PreviewPaths preview = ComputePreview(request);
    ASSERT_TRUE(preview.refusal.empty());
    ASSERT_EQ(preview.paths.size(), 2u);
    EXPECT_EQ(preview.colours[1], 0xFFFFFFFFu);
    EXPECT_GE(preview.spanSeconds, 0.99 * Year);
    EXPECT_LE(preview.spanSeconds, 1.02 * Year);

    TCelObjCollection run;
    ASSERT_TRUE(PrepareSimulation(request.input, request.setup, run).ok);
    std::vector<TMYPoint3D> trail{run.AllCelObj[1].PosRelToCentralBody};
    while (run.Time < preview.spanSeconds) {
        RunTick(run);
        const TCelObj2D &earth = run.AllCelObj[1];
        for (int32_t k = earth.TrailSamplesOfTick - 1; k >= 0; --k)
            trail.push_back(earth.PositionStorage.Newest(k));
    }
    EXPECT_EQ(preview.paths[1], trail);
    const TMYPoint3D start = preview.paths[1].front(), end = preview.paths[1].back();
    // Whole ticks: the Earth ends within one tick's arc (5 degrees) of its start.
    EXPECT_LT((end - start).Length(), 0.1 * start.Length());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(OrbitPreviewTest, OverlappingBodiesGiveNoPathsAndNoMessage)
{
    request.input.bodies = {bodyRow("Earth", 5.98e24, 6378, {}), bodyRow("Moon", 7.35e22, 1738, {5000, 0, 0})};
    const PreviewPaths preview = ComputePreview(request);
    EXPECT_TRUE(preview.paths.empty());
    EXPECT_EQ(preview.refusal, TooCloseMessage("Earth", "Moon"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(OrbitPreviewTest, ACollisionEndsThePathsAndACancelStopsThem)
{
    // Falling straight into the Sun.
    request.input.bodies = {bodyRow("Sun", 1.99e30, 7e5, {}), bodyRow("Comet", 1e14, 10, {5e6, 0, 0})};
    request.draggedBody = 1;
    const PreviewPaths fall = ComputePreview(request);
    EXPECT_TRUE(fall.collided);
    EXPECT_LT(fall.paths[1].back().Length(), 5e6 * 1000);

    sunAndEarth(29780);
    std::atomic<bool> cancelled{true};
    const PreviewPaths stopped = ComputePreview(request, {&cancelled, {}});
    ASSERT_EQ(stopped.paths.size(), 2u);
    EXPECT_EQ(stopped.paths[1].size(), 1u);  // the start alone
}

// The near part of the paths comes first, each report longer than the one before and the start of
// the final paths.
TEST_F(OrbitPreviewTest, ThePathsGrowWhileTheyAreComputed)
{
    sunAndEarth(29780);
    std::vector<PreviewPaths> reports;
    const PreviewPaths preview = ComputePreview(request, {nullptr, [&](const PreviewPaths &p) { reports.push_back(p); }});
    ASSERT_GE(reports.size(), 5u);
    EXPECT_GE(reports[0].paths[1].size(), 1u + 4u);  // the start, then four ticks of at least a sample each
    for (size_t k = 1; k < reports.size(); ++k) {
        EXPECT_GT(reports[k].spanSeconds, reports[k - 1].spanSeconds);
        const auto &grown = reports[k].paths[1];
        ASSERT_LE(grown.size(), preview.paths[1].size());
        EXPECT_TRUE(std::equal(grown.begin(), grown.end(), preview.paths[1].begin()));
    }
}

// The fourth-order integrator's ticks cost four standard ones: it gets a quarter of the ticks.
TEST(OrbitPreview, TheWorkStaysWithinItsBudgetForTenBodies)
{
    constexpr auto standard = IntegratorScheme::Standard;
    EXPECT_GE(PreviewTickBudget(2, standard), EscapeTicks);
    EXPECT_LT(PreviewTickBudget(10, standard), PreviewTickBudget(3, standard));
    EXPECT_GE(PreviewTickBudget(100, standard), 20);
    for (size_t bodies : {2, 10})
        EXPECT_NEAR(PreviewTickBudget(bodies, IntegratorScheme::Symplectic4), PreviewTickBudget(bodies, standard) / 4, 1)
            << bodies << " bodies";
}
