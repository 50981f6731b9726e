#include "CoreTestSupport.h"
#include "RecordingSink.h"

#include "core/RunLoop.h"
#include "core/SetupEdit.h"
#include "core/SimulationPreparation.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// The example's Sun, Earth and a Moon given relative to the Earth.
std::vector<TCelObjData> sunEarthMoon()
{
    std::vector<TCelObjData> rows{bodyRow("Sun", 1.99e30, 7e5, {}), bodyRow("Earth", 5.98e24, 6378, {1.496e8, 0, 0}),
                                  bodyRow("Moon", 7.35e22, 1738, {})};
    rows[1].aPosx = "1.496E8";
    rows[1].aVelocityy = "29780";
    rows[2].aPosx = "P+384400";
    rows[2].aVelocityy = "p + 1022";
    return rows;
}

struct XYCase {
    const char *what;
    size_t body;
    MotionPart part;
    double x, y, resolution;
    NumberLocale locale;
    const char *xText, *yText;
};

class SetMotionXYTest : public ::testing::TestWithParam<XYCase> {};

} // namespace

TEST(SetupEdit, RelativeTextsResolveAgainstTheBodyBefore)
{
    const std::vector<BodyMotion> motion = MotionOfRecords(sunEarthMoon(), NumberLocale::point());
    ASSERT_EQ(motion.size(), 3u);
    EXPECT_EQ(motion[2].positionKm.X, 1.496e8 + 384400);
    EXPECT_EQ(motion[2].velocity.Y, 29780 + 1022);
    EXPECT_EQ(motion[1].positionKm.X, 1.496e8);
}

TEST_P(SetMotionXYTest, WritesTheTextsOfTheValues)
{
    const XYCase c = GetParam();
    std::vector<TCelObjData> rows = sunEarthMoon();
    const std::vector<TCelObjData> before = rows;
    SetMotionXY(rows, c.body, c.part, c.x, c.y, c.resolution, c.locale);
    const TCelObjData &row = rows[c.body];
    const bool position = c.part == MotionPart::Position;
    EXPECT_EQ(position ? row.aPosx : row.aVelocityx, c.xText) << c.what;
    EXPECT_EQ(position ? row.aPosy : row.aVelocityy, c.yText) << c.what;
    // Nothing else changes: z, the other part and every other body keep their texts.
    TCelObjData expected = before[c.body];
    (position ? expected.aPosx : expected.aVelocityx) = c.xText;
    (position ? expected.aPosy : expected.aVelocityy) = c.yText;
    EXPECT_EQ(row, expected) << c.what;
    for (size_t other = 0; other < rows.size(); ++other)
        if (other != c.body)
            EXPECT_EQ(rows[other], before[other]) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetMotionXYTest,
    ::testing::Values(
        XYCase{"Earth outward, a pixel of 1e5 km", 1, MotionPart::Position, 1.60349e8, -2.04e6, 1e5,
               NumberLocale::point(), "1.603E8", "-2000000"},
        XYCase{"whole kilometres come out fixed", 1, MotionPart::Position, 151234567.4, 12.6, 1, NumberLocale::point(),
               "151234567", "13"},
        XYCase{"the Moon keeps P+ with its new distance from the Earth", 2, MotionPart::Position, 1.496e8 + 400000,
               1000, 1e3, NumberLocale::point(), "P+400000", "1000"},
        XYCase{"a relative velocity stays relative, an absolute one absolute", 2, MotionPart::Velocity, 400, 29780 + 1100, 1,
               NumberLocale::point(), "400", "P+1100"},
        XYCase{"the user's decimal comma", 1, MotionPart::Velocity, -2.5, 30012.25, 0.01, NumberLocale::comma(),
               "-2,5", "30012,25"},
        XYCase{"no resolution keeps twelve digits", 1, MotionPart::Velocity, 1.0 / 3, 29780.123456789, 0,
               NumberLocale::point(), "0.333333333333", "29780.1234568"}),
    [](const testing::TestParamInfo<XYCase> &info) { return "case" + std::to_string(info.index); });

TEST(SetupEdit, ABodyGivenRelativeToTheMovedOneMovesAlong)
{
    std::vector<TCelObjData> rows = sunEarthMoon();
    SetMotionXY(rows, 1, MotionPart::Position, 1.6e8, 0, 1e5, NumberLocale::point());
    const std::vector<BodyMotion> motion = MotionOfRecords(rows, NumberLocale::point());
    EXPECT_EQ(motion[2].positionKm.X, 1.6e8 + 384400);
}

// After Stop, the texts take the state the view shows; prepared again they give the same bodies.
TEST(SetupEdit, TheStateOfARunWrittenAsTextsPreparesToTheSameState)
{
    RecordingSink sink;
    TCelObjCollection run;
    PreparationInput input;
    input.bodies = sunEarthMoon();
    TSimulationData setup;
    setup.Empty();
    setup.ArrowScaleCorrection = 1;
    ASSERT_TRUE(PrepareSimulation(input, setup, run).ok);
    for (int tick = 0; tick < 40; ++tick)
        RunTick(run);

    std::vector<TCelObjData> rows = input.bodies;
    SetMotionFromCollection(rows, run, NumberLocale::point());
    EXPECT_EQ(rows[2].aPosx.substr(0, 2), "P+");
    EXPECT_EQ(rows[2].aVelocityy.substr(0, 2), "P+");
    EXPECT_EQ(rows[1].aPosx.find("P+"), std::string::npos);
    input.bodies = rows;
    TCelObjCollection again;
    ASSERT_TRUE(PrepareSimulation(input, setup, again).ok);
    for (size_t i = 0; i < 3; ++i) {
        const TCelObj2D &a = run.AllCelObj[i], &b = again.AllCelObj[i];
        EXPECT_LE((a.NewPos - b.NewPos).Length(), 1e-10 * a.NewPos.Length() + 1) << i;
        // The run's velocities are already free of the centre of mass's motion, so preparing again removes nothing.
        EXPECT_LE((a.v - b.v).Length(), 1e-9 * a.v.Length() + 1e-6) << i;
    }
    EXPECT_TRUE(sink.messages.empty());
}
