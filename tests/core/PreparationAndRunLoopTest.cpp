/*
 * Checks that PrepareSimulation refuses each unusable set-up with a single error and an empty
 * collection, and that accepted set-ups stay finite through RunTick. The fixture keeps the
 * RecordingSink, the input rows, the setup and the collection together. Tests call prepare() and
 * then expectRefused or expectRunsFinite, so messages are read from the sink member and bodies
 * from the collection. Later tests drive RunTick directly for a collision, variable steps and an
 * overflowing step. The last two check how Initialize clamps single-precision values to the float
 * range, and the window that IsPeriodicMoment opens after each multiple of the interval.
 */
#include "CoreTestSupport.h"
#include "RecordingSink.h"

#include "core/EnergyError.h"
#include "core/RunLoop.h"
#include "core/SimulationPreparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace coretest;

namespace {

// Checks PrevPos, PosRelToCentralBody and v of every body and stops at the first NaN or infinity;
// a collection with no bodies counts as finite.
bool allFinite(const TCelObjCollection &c)
{
    for (const auto &b : c.AllCelObj)
        for (double v : {b.PrevPos.X, b.PrevPos.Y, b.PrevPos.Z, b.PosRelToCentralBody.X, b.PosRelToCentralBody.Y,
                         b.PosRelToCentralBody.Z, b.v.X, b.v.Y, b.v.Z})
            if (!std::isfinite(v))
                return false;
    return true;
}

class PrepareSimulationTest : public testing::Test {
protected:
    // Each test starts from the emptied setup with an arrow scale correction of 1 and then changes
    // single fields, which stay changed for the rest of that test.
    PrepareSimulationTest() { setup.Empty(); setup.ArrowScaleCorrection = 1; }

    PreparationResult prepare(std::vector<TCelObjData> bodies)
    {
        // Only the rows are replaced, so options and drift texts set on input earlier in a test
        // still apply to this call.
        input.bodies = std::move(bodies);
        return PrepareSimulation(input, setup, collection);
    }
    // A refusal shows exactly one error and leaves no bodies behind.
    void expectRefused(const PreparationResult &result, const std::string &message = {})
    {
        EXPECT_FALSE(result.ok);
        // Exactly one message is required, so tests that refuse several times clear the sink
        // between calls.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
        // An empty expected text checks only the count and kind, for cases whose wording the test
        // does not fix.
        if (!message.empty()) {
            EXPECT_EQ(sink.messages[0].text, message);
        }
        EXPECT_TRUE(collection.AllCelObj.empty());
    }
    // An accepted set-up keeps finite positions through a few ticks.
    void expectRunsFinite(const PreparationResult &result)
    {
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(sink.messages.empty());
        // Scale and step are checked before ticking, so a bad value is reported here and not later
        // as a non-finite position.
        EXPECT_TRUE(std::isfinite(collection.ScaleFactor) && collection.ScaleFactor > 0);
        EXPECT_TRUE(std::isfinite(collection.DeltaT) && collection.DeltaT > 0);
        for (int tick = 0; tick < 3; ++tick)
            RunTick(collection);
        EXPECT_TRUE(allFinite(collection));
    }

    RecordingSink sink;
    PreparationInput input;
    TSimulationData setup;
    TCelObjCollection collection;
};

TEST_F(PrepareSimulationTest, RefusesOverlappingBodiesWithTheirNames)
{
    // The Earth's centre lies inside the Sun's radius (500000 < 696000); the message names both
    // bodies in list order and uses \r as its line break.
    expectRefused(prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {500000, 0, 0})}),
                  "Sun and Earth are too close.\rIncrease distance or decrease radius.");
}

TEST_F(PrepareSimulationTest, RefusesUncheckedTextWithAMessageInsteadOfAnException)
{
    TCelObjData row = bodyRow("Sun", 1.989e30, 696000, {0, 0, 0});
    // The mass text is set after bodyRow, so the row reaches preparation unchecked and the parse
    // failure must become a message.
    row.aMass = "heavy";
    expectRefused(prepare({row}), "'heavy' is not a valid floating point value");
}

TEST_F(PrepareSimulationTest, RefusesCoincidentBodiesEvenWithoutSize)
{
    // With radius 0 the overlap test still fails, because the distance 0 is not greater than the
    // radii's sum 0.
    expectRefused(prepare({bodyRow("A", 1e24, 0, {5, 5, 5}), bodyRow("B", 1e24, 0, {5, 5, 5})}),
                  "A and B are too close.\rIncrease distance or decrease radius.");
}

TEST_F(PrepareSimulationTest, RefusesAGravitationalConstantThatIsNotPositive)
{
    for (double G : {0.0, -6.67e-11, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // setup keeps the previous G until the next line; only the sink needs clearing to leave
        // one message per case.
        sink.messages.clear();
        setup.G = G;
        expectRefused(prepare({bodyRow("A", 1e24, 1, {0, 0, 0}), bodyRow("B", 1e24, 1, {1000, 0, 0})}),
                      "The gravitational constant G must be greater than zero.");
    }
}

TEST_F(PrepareSimulationTest, RefusesAnEmptyBodyList)
{
    expectRefused(prepare({}), "There are no bodies to simulate. Please enter at least one body.");
}

TEST_F(PrepareSimulationTest, RefusesADriftTextThatIsNoNumber)
{
    // A list of commas is not one number; vz is checked while vx still holds its default text.
    input.velCMz = "1,5,3";
    expectRefused(prepare({bodyRow("A", 1e24, 1, {0, 0, 0})}), "vz of the center of mass is not a valid number.");
    sink.messages.clear();
    input.velCMz = "0";
    // vz is set back to a valid "0" so that only vx can cause the refusal.
    input.velCMx = "fast";
    expectRefused(prepare({bodyRow("A", 1e24, 1, {0, 0, 0})}), "vx of the center of mass is not a valid number.");
}

// With no mass nothing attracts anything, and the time step 1 / sqrt(G M) has no value; masses below the
// smallest single (1e-50 kg) vanish when the bodies are built.
TEST_F(PrepareSimulationTest, MassesThatAllVanishAreRefusedEvenWithAGivenStep)
{
    const std::string vanish = "Mass of every body rounds to zero.\rAt least one body needs a mass of 1.40E-45 kg or more.";
    // Both an exact zero and 1e-50, below the smallest single, must give the same refusal.
    for (double mass : {0.0, 1e-50}) {
        const std::vector<TCelObjData> massless{bodyRow("A", mass, 1, {0, 0, 0}, {10, 0, 0}),
                                                bodyRow("B", mass, 1, {1000, 0, 0})};
        sink.messages.clear();
        // Zero step and constant ask for the computed step, which needs a positive total mass.
        setup.DeltaT = setup.DeltaTConstant = 0;
        expectRefused(prepare(massless), vanish);
        sink.messages.clear();
        // A given step does not bypass the mass check: the same message is expected.
        setup.DeltaT = 10;
        setup.DeltaTConstant = 1;
        expectRefused(prepare(massless), vanish);
    }
    sink.messages.clear();
    setup.DeltaT = setup.DeltaTConstant = 0;
    // Equal and opposite masses sum to zero and are refused as well; the wording is not pinned.
    expectRefused(prepare({bodyRow("A", 5e24, 1, {0, 0, 0}), bodyRow("B", -5e24, 1, {1000, 0, 0})}));
    sink.messages.clear();
    // One vanishing mass is accepted as long as another body keeps a real mass.
    expectRunsFinite(prepare({bodyRow("A", 1e-50, 1, {0, 0, 0}), bodyRow("B", 1e24, 1, {1000, 0, 0})}));
}

// One parameter row: the test name suffix, the step, the step constant, the scale and the exact
// message expected for them.
struct SetupValueCase {
    const char *what;
    double dt;
    double dtConst;
    float scale;
    const char *message;
};

class PreparationSetupValue : public testing::TestWithParam<SetupValueCase> {};

// A zero asks for the computed value; anything else must be a positive finite number, and the message
// names what is wrong with it.
TEST_P(PreparationSetupValue, IsRefusedWithItsCause)
{
    RecordingSink sink;
    TSimulationData setup;
    setup.Empty();
    setup.DeltaT = GetParam().dt;
    setup.DeltaTConstant = GetParam().dtConst;
    setup.ScaleFactor = GetParam().scale;
    PreparationInput input;
    // The bodies are far apart (1.496e8 against radii of 696000 and 6371), so only the setup value
    // can cause the refusal.
    input.bodies = {bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0})};
    TCelObjCollection collection;
    EXPECT_FALSE(PrepareSimulation(input, setup, collection).ok);
    EXPECT_EQ(sink.only(), GetParam().message);
    EXPECT_TRUE(collection.AllCelObj.empty());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The last argument names each instance after its what field.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreparationSetupValue,
    testing::Values(
        SetupValueCase{"negative_step", -90000, 0, 0, "The time interval dt must be greater than zero."},
        SetupValueCase{"nan_step", kNaN, 0, 0, "The time interval dt is not a valid number."},
        SetupValueCase{"infinite_step", kInf, 0, 0, "The time interval dt is not a valid number."},
        SetupValueCase{"negative_constant", 0, -2.5, 0,
                       "The time interval constant dtConst must be greater than zero."},
        SetupValueCase{"negative_constant_with_step", 90000, -2.5, 0,
                       "The time interval constant dtConst must be greater than zero."},
        SetupValueCase{"nan_constant", 0, kNaN, 0, "The time interval constant dtConst is not a valid number."},
        SetupValueCase{"negative_scale", 0, 0, -1e9f, "The scale factor must be greater than zero."},
        SetupValueCase{"infinite_scale", 0, 0, static_cast<float>(kInf), "The scale factor is not a valid number."}),
    [](const auto &info) { return std::string(info.param.what); });

// Forces that overflow (huge masses a few metres apart) cannot be stepped.
TEST_F(PrepareSimulationTest, RefusesForcesTooLargeToCompute)
{
    // The masses' product 9e76 over the square of a distance near 1e-300 exceeds the double range,
    // and zero radii leave no overlap to refuse first.
    expectRefused(prepare({bodyRow("A", 3e38, 0, {0, 0, 0}), bodyRow("B", 3e38, 0, {1e-300, 0, 0})}));
}

TEST_F(PrepareSimulationTest, ALoneBodyGetsAViewFromItsSize)
{
    const auto result = prepare({bodyRow("Earth", 5.972e24, 6371, {100, 200, 300}, {5, 0, 0})});
    // The view scale is 20 radii in metres: 6371 km gives 20 * 6371e3 = 1.2742e8, and the camera
    // sits at 0.6 of that.
    EXPECT_EQ(collection.ScaleFactor, 20 * 6371e3);
    EXPECT_EQ(result.defaultCameraDistance, 0.6 * collection.ScaleFactor);
    expectRunsFinite(result);
}

TEST_F(PrepareSimulationTest, ALoneBodyWithoutSizeStillGetsAView)
{
    expectRunsFinite(prepare({bodyRow("Dot", 1000, 0, {0, 0, 0})}));
    // With neither size nor a second body, the scale falls back to a fixed 1e9.
    EXPECT_EQ(collection.ScaleFactor, 1e9);
}

TEST_F(PrepareSimulationTest, AcceptsASoundSetUpAndRecordsTheFirstTrailSample)
{
    input.options.ShowCM = true;
    const auto result = prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0}, {0, 29780, 0})});
    EXPECT_EQ(collection.AllCelObj.size(), 2u);
    EXPECT_EQ(collection.CelObjDataList.size(), 2u);
    // Setting ShowCM in the input options makes the centre-of-mass object visible after
    // preparation.
    EXPECT_TRUE(collection.CMObj.Visible);
    EXPECT_EQ(collection.AllCelObj[1].PositionStorage.NrItems, 1);
    expectRunsFinite(result);
    // Here each of the three ticks in expectRunsFinite adds one sample to the one from
    // preparation: 1 + 3 = 4.
    EXPECT_EQ(collection.AllCelObj[1].PositionStorage.NrItems, 4);
}

// The energy error compares with the energy the preparation left: none yet, then what the steps lost,
// small for a year of the Earth; a set-up whose energy is zero has nothing to compare with.
TEST_F(PrepareSimulationTest, EnergyErrorCountsFromThePreparation)
{
    ASSERT_TRUE(prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}),
                         bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0}, {0, 29780, 0})})
                    .ok);
    EXPECT_EQ(EnergyError(collection), 0.0);
    for (int tick = 0; tick < 400; ++tick)
        RunTick(collection);
    // The result is an optional, engaged as long as a start energy exists.
    ASSERT_TRUE(EnergyError(collection));
    EXPECT_GT(*EnergyError(collection), 0.0);
    EXPECT_LT(*EnergyError(collection), 1e-6);
    // A zero start energy leaves nothing to divide by, so the optional is empty.
    collection.StartEnergy = 0.0;
    EXPECT_FALSE(EnergyError(collection));
}

// Two bodies approach at 1 m per step and touch when 300.5 m apart: after step 700 they are 300 m apart.
TEST(RunTick, StopsAtTheStepOfTheCollision)
{
    TCelObjCollection c;
    // G is 0 below, so the bodies move only by their velocities: body 0 at 1 m/s toward body 1.
    for (double x : {0.0, 1000.0}) {
        TCelObj2D &b = c.AllCelObj.emplace_back("B", 0u);
        b.PrevPos = b.NewPos = {x, 0, 0};
        b.Radius = 150.25f;
        b.Mass = 1;
    }
    c.AllCelObj[0].v = {1, 0, 0};
    c.G = 0;
    c.DeltaT = 1;
    const TickResult result = RunTick(c);
    EXPECT_TRUE(result.collided);
    // The gap is 1000 - n metres after n one-second steps; the radii sum to 300.5, so step 699
    // leaves 301 and step 700 leaves 300, the first gap below the sum.
    EXPECT_EQ(result.stepsDone, 700);
    EXPECT_EQ(std::pair(result.collObj1, result.collObj2), std::pair(0, 1));
    EXPECT_EQ(c.Time, 700);
    EXPECT_EQ(c.AllCelObj[0].NewPos.X, 700);
    EXPECT_EQ(c.AllCelObj[0].PositionStorage.NrItems, 1);
}

TEST(RunTick, CountsProjectionsAndFollowsTheClosestPairInVariableMode)
{
    TCelObjCollection c;
    addRows(c, {bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0}, {0, 20000, 0})});
    // Initialize is called with an 800 by 600 view; DeltaT is read only afterwards.
    c.Initialize(800, 600);
    c.Options.ShowOrbitProjec = true;
    // The Earth starts at 20000 m/s, slower than its circular speed, so it sits at its far point
    // and moves inwards.
    c.Options.VarDt = true;
    const double before = c.DeltaT;
    for (int tick = 0; tick < 50; ++tick)
        EXPECT_EQ(RunTick(c).stepsDone, TCelObjCollection::StepsPerTick);
    // With ShowOrbitProjec on, the indicator counts one per tick: 50 ticks give 50.
    EXPECT_EQ(c.OrbitProjecIndicator, 50);
    // The Earth falls inwards from its far point, so the step shrinks with the distance.
    EXPECT_LT(c.DeltaT, before);
    const double afterTick = c.DeltaT;
    // Recomputing the step from the final positions gives the same value, so each tick leaves
    // DeltaT matching where the bodies are.
    c.FindDeltaT();
    EXPECT_EQ(c.DeltaT, afterTick);
}

// A step of 1e200 s is finite and positive, but the first tick's positions overflow.
TEST_F(PrepareSimulationTest, ARunWhoseNumbersOverflowStopsWithAMessageAndKeepsTheLastPicture)
{
    // A finite positive step passes preparation; only the first tick's arithmetic overflows.
    setup.DeltaT = 1e200;
    const auto result = prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0}, {0, 29780, 0})});
    ASSERT_TRUE(result.ok) << sink.only();
    const TMYPoint3D shown = collection.AllCelObj[1].PosRelToCentralBody;
    const TickResult tick = RunTick(collection);
    EXPECT_TRUE(tick.failed());
    EXPECT_FALSE(tick.collided);
    EXPECT_EQ(tick.failure, "The simulation stopped: its positions and velocities grew too large to compute."
                            "\rPlease choose a smaller time interval, or check G, the masses and the distances.");
    // On failure the shown position keeps its value from before the tick.
    EXPECT_EQ(collection.AllCelObj[1].PosRelToCentralBody, shown) << "nothing non-finite reaches the screen";
    EXPECT_EQ(collection.AllCelObj[1].PositionStorage.NrItems, 1) << "and no trail sample is stored";
    // RunTick returns the failure text in its result and writes nothing to the sink.
    EXPECT_TRUE(sink.messages.empty()) << "the caller stops its timer before it shows the message";
}

// The periodic-drawing interval is DeltaT x 30000 as a single; beyond the single range it is clamped.
TEST(Initialize, ClampsSinglePrecisionSettingsToTheFloatRange)
{
    TCelObjCollection c;
    addRows(c, {bodyRow("A", 1e24, 1, {0, 0, 0}, {2e-36, 0, 0}), bodyRow("B", 1e24, 1, {1000, 0, 0})});
    // 1e40 s times 30000 is far above the single maximum of about 3.4e38, so the interval is
    // clamped to it.
    c.DeltaT = 1e40;
    c.Initialize(800, 600);
    EXPECT_EQ(c.InterMedPosInterval, std::numeric_limits<float>::max());
    // Tiny accelerations make the arrow scale, which grows as the values shrink, exceed the single
    // range.
    c.G = 1e-162;  // accelerations of 1e-150 m/s^2
    c.FindInitialAccelerations();
    c.CalcAccelerationArrowScaleFactor();
    EXPECT_EQ(c.AccArrowScaleFactor, std::numeric_limits<float>::max());
    // The speed of 2e-36 m/s in A's row is the smallest in the set-up and drives the velocity
    // arrow scale past the single range.
    c.CalcVelocityArrowScaleFactor();  // the slowest speed a single holds
    EXPECT_EQ(c.VelArrowScaleFactor, std::numeric_limits<float>::max());
}

TEST(IsPeriodicMoment, TrueWithinOneTickAfterEachMultipleOfTheInterval)
{
    TCelObjCollection c;
    c.InterMedPosInterval = 86400;
    // With 1500 steps per tick the window is 1505 steps of 3500/1500 s, 3511.7 s, so 86400 + 3511
    // is inside and 86400 + 3512 is outside.
    c.DeltaT = 3500.0 / 1500;  // a tick covers 3500 s; the window is 1505 steps, 3511.7 s
    const std::pair<double, bool> cases[] = {{2 * 86400.0, true},        {3 * 86400.0 + 3000, true},
                                             {86400.0 + 3511, true},     {86400.0 + 3512, false},
                                             {86400.0 + 4000, false},    {86400.0 - 1, false},
                                             {std::nan(""), true}};
    for (auto [time, periodic] : cases) {
        c.Time = time;
        EXPECT_EQ(IsPeriodicMoment(c), periodic) << time;
    }
    // As a whole number of seconds 0.4 becomes 0, and a zero interval makes every moment periodic.
    c.InterMedPosInterval = 0.4f;  // rounds to 0: counts as every second
    c.Time = 12345.6;
    EXPECT_TRUE(IsPeriodicMoment(c));
}

} // namespace
