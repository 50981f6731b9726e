#include "FieldTestModels.h"

#include "field/FieldTraces.h"
#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr TPointF centre{400.0f, 300.0f};

// Distance of p from the ray through `start` out of the centre.
float offRay(TPointF p, TPointF start)
{
    const float ux = (start.X - centre.X) / distance(start, centre), uy = (start.Y - centre.Y) / distance(start, centre);
    return std::fabs((p.X - centre.X) * uy - (p.Y - centre.Y) * ux);
}

} // namespace

TEST(TraceFieldLine, SingleBodyHasFiftyRadialLinesWithInwardArrowheadsAtTheTwentySixthStep)
{
    const FieldModel model = singleStar();
    ASSERT_EQ(FieldLineCount(model, 0), 50);
    const auto starts = FieldLineStarts(model, 0, 50);
    ASSERT_EQ(starts.size(), 50u);
    EXPECT_NEAR(std::atan2(starts[0].Y - centre.Y, starts[0].X - centre.X), 0.05, 1e-6);
    EXPECT_NEAR(std::atan2(starts[1].Y - centre.Y, starts[1].X - centre.X), 0.05 + 2 * std::numbers::pi / 50, 1e-6);
    // The field falls to 5 % of its value at the image edge (10 px) at 10 sqrt(20) = 44.7 px.
    const float slowDown = 10.0f * std::sqrt(20.0f);
    for (const TPointF start : starts) {
        EXPECT_NEAR(distance(start, centre), 10.0f, 1e-4f);
        const FieldLineTrace line = TraceFieldLine(model, start);
        EXPECT_FALSE(line.stuck);
        ASSERT_GT(line.points.size(), 27u);
        for (size_t k = 0; k + 1 < line.points.size(); ++k) {
            const TPointF p = line.points[k], q = line.points[k + 1];
            EXPECT_LT(offRay(q, start), 0.01f);
            EXPECT_NEAR(distance(p, q), distance(p, centre) < slowDown ? 15.0f : 5.0f, 1e-3f);
            EXPECT_GT(distance(q, centre), distance(p, centre));
            EXPECT_EQ(OutsideViewport(model, q), k + 2 == line.points.size()) << "ends at the first point outside";
        }
        ASSERT_TRUE(line.hasArrowhead);
        EXPECT_EQ(line.arrowTip, line.points[25]);
        for (const TPointF barb : {line.barb1, line.barb2}) {
            EXPECT_NEAR(distance(barb, line.arrowTip), 17.0f, 1e-3f);
            EXPECT_GT(distance(barb, centre), distance(line.arrowTip, centre) + 10) << "the tip points inwards";
        }
    }
}

TEST(TraceEquipotentialLine, SingleBodyHasNineteenClosedCirclesGrowingTowardsLevelZero)
{
    const FieldModel model = singleStar();
    const auto levels = EquipotentialLevels(model);
    ASSERT_EQ(levels.size(), 19u);
    EXPECT_FLOAT_EQ(levels.front(), -0.095f);
    EXPECT_NEAR(levels.back(), -0.005f, 1e-8f);
    const FieldDrawing drawing = TraceGravitationalField(model, fieldOptions(false, true));
    ASSERT_EQ(drawing.equipotentials.size(), 19u);
    EXPECT_TRUE(drawing.fieldLines.empty());
    float previousRadius = 0.0f;
    for (size_t m = 0; m < 19; ++m) {
        const EquipotentialTrace &contour = drawing.equipotentials[m];
        const float radius = -1.0f / levels[m];
        EXPECT_TRUE(contour.closed);
        EXPECT_FALSE(contour.stuck);
        // The body sits in the lower half: the contour starts straight below it.
        EXPECT_NEAR(contour.points.front().X, centre.X, 1e-4f);
        EXPECT_NEAR(contour.points.front().Y, centre.Y + radius, 0.01f);
        EXPECT_EQ(contour.points.back(), contour.points.front());
        // 0.1 px steps along a tangent drift outwards by about 0.3 px per turn.
        for (const TPointF p : contour.points)
            EXPECT_NEAR(distance(p, centre), radius, 0.5f) << "level " << m;
        EXPECT_NEAR(contour.steps * 0.1f, 2 * std::numbers::pi * radius, 4.5f);
        EXPECT_GT(radius, previousRadius);
        previousRadius = radius;
    }
}

TEST(TraceEquipotentialLine, BodyInTheUpperHalfSeedsAboveItself)
{
    FieldModel model = emptyModel();
    model.addBody("Star", {400.0f, 200.0f}, 2e30f, 40.0f, 2.0f, DefaultG);
    const auto starts = EquipotentialStartsAtLevel(model, -0.02f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0].Y, 150.0f, 0.01f);
}

struct MassCase {
    float massPercent;  // of the heaviest body's 100 kg
    int fieldLines;
    bool seedsContours;
};

class MassThresholdTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(MassThresholdTest, LightBodiesGetFewerLinesAndNoContourSeeds)
{
    FieldModel model = emptyModel();
    model.addBody("Heavy", {200.0f, 450.0f}, 100.0f, 20.0f, 1.0f, DefaultG);
    model.addBody("Light", {600.0f, 450.0f}, GetParam().massPercent, 20.0f, 1.0f, DefaultG);
    EXPECT_EQ(FieldLineCount(model, 0), 50);
    EXPECT_EQ(FieldLineCount(model, 1), GetParam().fieldLines);
    bool lightSeeds = false;
    for (const float level : EquipotentialLevels(model))
        for (const TPointF start : EquipotentialStartsAtLevel(model, level))
            lightSeeds = lightSeeds || start.X == 600.0f;
    EXPECT_EQ(lightSeeds, GetParam().seedsContours);
}

INSTANTIATE_TEST_SUITE_P(Masses, MassThresholdTest,
                         ::testing::Values(MassCase{100.0f, 50, true}, MassCase{50.0f, 25, true},
                                           MassCase{25.0f, 12, true} /* 12.5 rounds to even */,
                                           MassCase{2.5f, 5, true}, MassCase{2.0f, 5, false},
                                           MassCase{1.5f, 5, false}, MassCase{1.0f, 0, false},
                                           MassCase{0.5f, 0, false}));

TEST(TraceFieldLine, LineSeededTowardsAnEqualMassTurnsAwayWithShortSteps)
{
    const FieldModel model = twoEqualStars();
    // The first line of the left star leaves at 0.05 rad, almost straight at the right star.
    const FieldLineTrace line = TraceFieldLine(model, FieldLineStarts(model, 0, 50)[0]);
    EXPECT_FALSE(line.stuck);
    EXPECT_TRUE(OutsideViewport(model, line.points.back()));
    bool shortSteps = false;
    for (size_t k = 0; k + 1 < line.points.size(); ++k) {
        EXPECT_LT(line.points[k].X, 490.0f) << "never reaches the other star";
        shortSteps = shortSteps || std::fabs(distance(line.points[k], line.points[k + 1]) - 5.0f) < 1e-3f;
    }
    EXPECT_TRUE(shortSteps);
    EXPECT_GT(line.points.back().Y, 590.0f) << "seeded just below the axis, it turns down";
}

TEST(TraceFieldLine, EndsAtAPointOfZeroField)
{
    const FieldModel model = twoEqualStars();
    const FieldLineTrace line = TraceFieldLine(model, {400.0f, 300.0f});
    EXPECT_EQ(line.points.size(), 1u);
    EXPECT_FALSE(line.stuck);
    const EquipotentialTrace contour = TraceEquipotentialLine(model, {400.0f, 300.0f});
    EXPECT_EQ(contour.steps, 0);
    EXPECT_FALSE(contour.closed);
}

TEST(TraceFieldLine, EndsWhenCaughtSwingingAcrossTheSaddle)
{
    // On the axis the field has no sideways part: the line overshoots the midpoint and swings back for ever.
    const FieldModel model = twoEqualStars();
    const FieldLineTrace line = TraceFieldLine(model, {403.0f, 300.0f});
    EXPECT_TRUE(line.stuck);
    EXPECT_LT(line.points.size(), 100u);
    for (const TPointF p : line.points)
        EXPECT_EQ(p.Y, 300.0f);
}

TEST(TraceEquipotentialLine, ContourThroughTheSaddleEnds)
{
    // The level of the midpoint is a figure of eight crossing itself where the field vanishes.
    const FieldModel model = twoEqualStars();
    const EquipotentialTrace contour = TraceEquipotentialLine(model, {400.0f, 300.5f});
    EXPECT_GT(contour.steps, 100);
    EXPECT_TRUE(contour.closed || contour.stuck);
}

TEST(TraceGravitationalField, ParallelTracesEqualTracesOneByOne)
{
    FieldModel model = twoEqualStars();
    model.addBody("Third", {420.0f, 150.0f}, 6e29f, 16.0f, 1.0f, DefaultG);
    const FieldDrawing drawing = TraceGravitationalField(model, fieldOptions(true, true));
    size_t line = 0;
    for (int i = 0; i < 3; ++i) {
        for (const TPointF start : FieldLineStarts(model, i, FieldLineCount(model, i))) {
            ASSERT_LT(line, drawing.fieldLines.size());
            EXPECT_EQ(drawing.fieldLines[line++].points, TraceFieldLine(model, start).points);
        }
    }
    EXPECT_EQ(line, drawing.fieldLines.size());
    size_t contour = 0;
    for (const float level : EquipotentialLevels(model)) {
        for (const TPointF start : EquipotentialStartsAtLevel(model, level)) {
            ASSERT_LT(contour, drawing.equipotentials.size());
            EXPECT_EQ(drawing.equipotentials[contour++].points, TraceEquipotentialLine(model, start).points);
        }
    }
    EXPECT_EQ(contour, drawing.equipotentials.size());
    EXPECT_GE(contour, 19u * 2) << "each star seeds every level";
}

TEST(TraceGravitationalField, DrawsNothingWithoutBodiesOrSwitches)
{
    const FieldDrawing none = TraceGravitationalField(emptyModel(), fieldOptions(true, true));
    EXPECT_TRUE(none.equipotentials.empty());
    EXPECT_TRUE(none.fieldLines.empty());
    const FieldDrawing off = TraceGravitationalField(twoEqualStars(), fieldOptions(false, false));
    EXPECT_TRUE(off.equipotentials.empty());
    EXPECT_TRUE(off.fieldLines.empty());
    FieldModel massless = emptyModel();
    massless.addBody("Probe", {400.0f, 300.0f}, 0.0f, 10.0f, 1.0f, DefaultG);
    const FieldDrawing weightless = TraceGravitationalField(massless, fieldOptions(true, true));
    EXPECT_TRUE(weightless.equipotentials.empty());
    EXPECT_TRUE(weightless.fieldLines.empty());
}

struct DecidingCase {
    const char *what;
    float starX;  // a star a thousand times the planet's mass, on the middle row of the 800 x 600 view
    float planetX;
    float probeX;  // a 1000 kg probe, 100 px above the middle row
    int starLines;
    int planetLines;
    int levelsFrom;  // the body whose edge sets the contour levels
};

class DecidingBodiesTest : public ::testing::TestWithParam<DecidingCase> {};

TEST_P(DecidingBodiesTest, TheHeaviestBodyInTheViewSetsLineCountsAndLevels)
{
    FieldModel model = emptyModel();
    model.addBody("Star", {GetParam().starX, 300.0f}, 2e30f, 40.0f, 1.0f, DefaultG);
    model.addBody("Planet", {GetParam().planetX, 300.0f}, 2e27f, 20.0f, 1.0f, DefaultG);
    model.addBody("Probe", {GetParam().probeX, 200.0f}, 1e3f, 6.0f, 1.0f, DefaultG);
    EXPECT_EQ(FieldLineCount(model, 0), GetParam().starLines);
    EXPECT_EQ(FieldLineCount(model, 1), GetParam().planetLines);
    EXPECT_EQ(FieldLineCount(model, 2), 0);
    const float V0 = EdgePotential(GetParam().levelsFrom, model);
    EXPECT_FLOAT_EQ(EquipotentialLevels(model).front(), V0 + std::fabs(V0 / 20));
}

INSTANTIATE_TEST_SUITE_P(
    Places, DecidingBodiesTest,
    ::testing::Values(DecidingCase{"star_in_the_view", 200.0f, 600.0f, 500.0f, 50, 0, 0},
                      // A star off screen heavier than every body on it gets as many lines as the heaviest there.
                      DecidingCase{"star_far_left", -5000.0f, 400.0f, 500.0f, 50, 50, 1},
                      DecidingCase{"star_just_outside", -1.0f, 400.0f, 500.0f, 50, 50, 1},
                      // Nothing in the view: every body decides, as when the heaviest is in it.
                      DecidingCase{"nothing_in_the_view", -5000.0f, 900.0f, 2000.0f, 50, 0, 0}),
    NameFromWhat());

TEST(TraceGravitationalField, APlanetWhoseSunIsFarOffScreenGetsLinesAndContoursInTheView)
{
    // The sun a thousand times heavier than the planet, 40 views to the left.
    FieldModel model = emptyModel();
    model.addBody("Sun", {-32000.0f, 300.0f}, 2e30f, 40.0f, 1.0f, DefaultG);
    model.addBody("Planet", {400.0f, 300.0f}, 2e27f, 20.0f, 1.0f, DefaultG);
    const FieldDrawing drawing = TraceGravitationalField(model, fieldOptions(true, true));
    int linesInView = 0;
    for (const FieldLineTrace &line : drawing.fieldLines)
        linesInView += !OutsideViewport(model, line.points.front()) && line.points.size() > 10;
    EXPECT_EQ(linesInView, 50);
    int contoursAroundThePlanet = 0;
    for (const EquipotentialTrace &contour : drawing.equipotentials)
        contoursAroundThePlanet += contour.closed && contour.points.front().X == 400.0f;
    EXPECT_GE(contoursAroundThePlanet, 10);
}

TEST(TraceGravitationalField, BodiesFarOutsideTheViewSeedNoContours)
{
    // Two equal stars three hundred view heights above the view, as a view origin of "OrFracY" -300 puts them.
    FieldModel model = emptyModel();
    model.addBody("Star A", {250.0f, -180000.0f}, 2e30f, 60.0f, 20.0f, DefaultG);
    model.addBody("Star B", {550.0f, -180000.0f}, 2e30f, 60.0f, 20.0f, DefaultG);
    for (const float level : EquipotentialLevels(model))
        EXPECT_TRUE(EquipotentialStartsAtLevel(model, level).empty()) << level;
    const FieldDrawing drawing = TraceGravitationalField(model, fieldOptions(true, true));
    EXPECT_TRUE(drawing.equipotentials.empty());
    for (const FieldLineTrace &line : drawing.fieldLines)
        EXPECT_EQ(line.points.size(), 2u) << "a line starting outside the view ends at its first step";
}

TEST(TraceEquipotentialLine, AContourRunningFarOutOfTheViewIsTracedBothWaysFromItsStart)
{
    // A circle of radius 1150 px round the middle of the 800 x 600 view reaches beyond the view's reach
    // (800 px past every edge) above and below; it starts on the left, within reach.
    const FieldModel model = singleStar();
    const TPointF start{centre.X - 1150.0f, centre.Y};
    const EquipotentialTrace contour = TraceEquipotentialLine(model, start);
    EXPECT_FALSE(contour.closed);
    EXPECT_FALSE(contour.stuck);
    EXPECT_LT(contour.steps * 0.1f, 2 * std::numbers::pi_v<float> * 1150.0f) << "less than the whole circle";
    bool above = false, below = false, startInside = false;
    for (const TPointF p : contour.points) {
        EXPECT_NEAR(distance(p, centre), 1150.0f, 1.0f);
        EXPECT_FALSE(BeyondViewReach(model, p));
        above = above || p.Y < -600.0f;
        below = below || p.Y > 1200.0f;
        startInside = startInside || p == start;
    }
    EXPECT_TRUE(above && below) << "both arcs through the left of the view";
    EXPECT_TRUE(startInside);
}

TEST(TraceGravitationalField, AStopRequestEndsTheTracingAtOnce)
{
    const FieldModel model = singleStar();
    // A circle of radius 250 px: some 15 700 steps.
    const TPointF start{centre.X, centre.Y + 250.0f};
    ASSERT_TRUE(TraceEquipotentialLine(model, start).closed);
    std::stop_source stop;
    stop.request_stop();
    const EquipotentialTrace contour = TraceEquipotentialLine(model, start, stop.get_token());
    EXPECT_FALSE(contour.closed);
    EXPECT_LE(contour.steps, 4096);
    // The whole drawing starts no trace.
    const FieldDrawing drawing = TraceGravitationalField(twoEqualStars(), fieldOptions(true, true), stop.get_token());
    for (const EquipotentialTrace &traced : drawing.equipotentials)
        EXPECT_EQ(traced.steps, 0);
    for (const FieldLineTrace &line : drawing.fieldLines)
        EXPECT_TRUE(line.points.empty());
}
