#include "FieldTestModels.h"

#include "field/FieldModel.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FieldAtScreenPoint, SingleBodyGivesGMOverRSquaredTowardsTheMass)
{
    const FieldModel model = singleStar(5.97e24f);
    // 300 px right and 400 px down: 500 px = 5e8 m.
    const TPointF F = FieldAtScreenPoint(model, {700.0f, 700.0f});
    const double r = 5e8;
    const double expected = DefaultG * 5.97e24f / (r * r);
    // Single-precision sums: a few units in the last place.
    EXPECT_NEAR(VectorLength(F.X, F.Y), expected, 1e-6 * expected);
    EXPECT_NEAR(F.X, -0.6 * expected, 1e-6 * expected);
    EXPECT_NEAR(F.Y, -0.8 * expected, 1e-6 * expected) << "screen y runs downwards, so the field points up";
    EXPECT_NEAR(PotentialAtScreenPoint({700.0f, 700.0f}, model), -DefaultG * 5.97e24f / r, 1e-9 * expected * r);
}

TEST(FieldAtScreenPoint, VanishesExactlyBetweenTwoEqualMasses)
{
    const TPointF F = FieldAtScreenPoint(twoEqualStars(), {400.0f, 300.0f});
    EXPECT_EQ(F.X, 0.0f);
    EXPECT_EQ(F.Y, 0.0f);
}

TEST(FieldAtScreenPoint, VeryWeakFieldKeepsItsLength)
{
    // A spacecraft's field far away: its square underflows single precision, its length does not.
    FieldModel model = emptyModel();
    model.metresPerPixel = 1e9;
    model.addBody("Probe", {100.0f, 100.0f}, 1000.0f, 6.0f, 1.0f, DefaultG);
    const TPointF F = FieldAtScreenPoint(model, {600.0f, 100.0f});
    EXPECT_GT(VectorLength(F.X, F.Y), 0.0f);
    EXPECT_NEAR(VectorLength(F.X, F.Y), DefaultG * 1000 / (5e11 * 5e11), 1e-5 * DefaultG * 1000 / (5e11 * 5e11));
}

TEST(RelativePotential, IsMinusMassFractionOverPixelDistance)
{
    FieldModel model = twoEqualStars();
    model.addBody("Light", {400.0f, 100.0f}, 5e29f, 20.0f, 1.0f, DefaultG);
    // 100 px from each star, 200 px from the quarter-mass body.
    EXPECT_FLOAT_EQ(RelativePotential(model, 400.0f, 300.0f), -(1.0f / 100 + 1.0f / 100 + 0.25f / 200));
    EXPECT_FLOAT_EQ(EdgePotential(0, model), -(1.0f / 10 + 1.0f / 190 + 0.25f / std::hypot(90.0f, 200.0f)));
}

TEST(IndexOfDeepestPotential, PicksTheLowestEdgeFirstOnTiesAndZeroWithoutMass)
{
    FieldModel model = emptyModel();
    model.addBody("Small", {100.0f, 100.0f}, 1e29f, 20.0f, 1.0f, DefaultG);
    model.addBody("Big", {600.0f, 400.0f}, 1e30f, 20.0f, 1.0f, DefaultG);
    model.addBody("Big twin", {200.0f, 400.0f}, 1e30f, 20.0f, 1.0f, DefaultG);
    EXPECT_EQ(IndexOfDeepestPotential(model), 2) << "the twin's edge is nearer the other two";
    // One above the other: their right edges lie alike.
    FieldModel twins = emptyModel();
    twins.addBody("Upper", {400.0f, 200.0f}, 1e30f, 20.0f, 1.0f, DefaultG);
    twins.addBody("Lower", {400.0f, 400.0f}, 1e30f, 20.0f, 1.0f, DefaultG);
    ASSERT_EQ(EdgePotential(0, twins), EdgePotential(1, twins));
    EXPECT_EQ(IndexOfDeepestPotential(twins), 0);
    FieldModel massless = emptyModel();
    massless.addBody("A", {100.0f, 100.0f}, 0.0f, 20.0f, 1.0f, DefaultG);
    massless.addBody("B", {300.0f, 100.0f}, 0.0f, 20.0f, 1.0f, DefaultG);
    EXPECT_EQ(IndexOfDeepestPotential(massless), 0);
}

struct OutsideCase {
    float x;
    float y;
    bool outside;
};

class OutsideViewportTest : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideViewportTest, OnlyTheOpenRectangleIsInside)
{
    EXPECT_EQ(OutsideViewport(emptyModel(), {GetParam().x, GetParam().y}), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(Points, OutsideViewportTest,
                         ::testing::Values(OutsideCase{400, 300, false}, OutsideCase{0.01f, 599.9f, false},
                                           OutsideCase{0, 300, true}, OutsideCase{800, 300, true},
                                           OutsideCase{400, 0, true}, OutsideCase{400, 600, true},
                                           OutsideCase{-5, 300, true},
                                           OutsideCase{std::numeric_limits<float>::quiet_NaN(), 300, true},
                                           OutsideCase{400, std::numeric_limits<float>::infinity(), true}));

TEST(FindLevelCrossing, FindsTheCircleOfASingleBodyOrReportsNone)
{
    const FieldModel model = singleStar();
    // Relative potential -1/d: the level -0.05 lies 20 px from the centre.
    EXPECT_NEAR(FindLevelCrossing(model, 308.0f, 1200.0f, 400.0f, -0.05f), 320.0f, 0.01f);
    EXPECT_NEAR(FindLevelCrossing(model, -600.0f, 292.0f, 400.0f, -0.05f), 280.0f, 0.01f);
    EXPECT_EQ(FindLevelCrossing(model, 308.0f, 1200.0f, 400.0f, -0.5f), 0.0f) << "the level lies inside the disc";
    EXPECT_EQ(FindLevelCrossing(model, 308.0f, 1200.0f, 400.0f, -0.0001f), 0.0f) << "beyond the search";
}

TEST(MaxMass, IsTheLargestMassOrZero)
{
    TCelObjCollection collection;
    for (const float mass : {3e24f, 7e24f, 5e24f}) {
        collection.AllCelObj.emplace_back("Body", 0xFFFFFF00u);
        collection.AllCelObj.back().Mass = mass;
    }
    EXPECT_EQ(MaxMass(collection), 7e24f);
    EXPECT_EQ(MaxMass(TCelObjCollection()), 0.0f);
}
