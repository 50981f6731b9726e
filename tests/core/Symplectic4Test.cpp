#include "CoreTestSupport.h"

#include "core/BatchPath.h"
#include "core/EnergyError.h"
#include "core/RunLoop.h"
#include "core/StepHistory.h"
#include "core/Symplectic4Step.h"
#include "core/TCelObjCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace coretest;

namespace {

constexpr double SunMass = 1.989e30;  // kg
constexpr double AuKm = 1.496e8;

struct Orbit {
    double aphelion = 0;       // m
    double aphelionSpeed = 0;  // m/s
    double period = 0;         // s, Kepler's third law for the two masses
};

// The Sun and a comet at the aphelion of an orbit of semi-major axis aAu and eccentricity e, prepared
// for the fourth-order integrator with a step of period / stepsPerOrbit.
Orbit prepareComet(TCelObjCollection &c, double aAu, double e, double stepsPerOrbit)
{
    const double a = aAu * AuKm * 1000;
    addRows(c, {bodyRow("Sun", SunMass, 696000, {0, 0, 0}), bodyRow("Comet", 1e13, 5, {a * (1 + e) / 1000, 0, 0})});
    const double mu = c.G * (double(c.AllCelObj[0].Mass) + double(c.AllCelObj[1].Mass));
    const Orbit orbit{a * (1 + e), std::sqrt(mu * (1 - e) / (a * (1 + e))),
                      2 * std::numbers::pi * std::sqrt(a * a * a / mu)};
    c.AllCelObj[1].v = {0, orbit.aphelionSpeed, 0};
    c.DeltaT = orbit.period / stepsPerOrbit;
    c.Integrator = IntegratorScheme::Symplectic4;
    c.Initialize(800, 600);
    TakeStartEnergy(c);
    return orbit;
}

TMYPoint3D cometFromSun(const TCelObjCollection &c) { return c.AllCelObj[1].PrevPos - c.AllCelObj[0].PrevPos; }

// The comet the Standard step serves worst: e = 0.9, a = 2.2 AU, about 1000 s a step, 69 ticks an orbit.
// There the Standard step swings the energy by 1.3 % and loses 6e-6 of a period each orbit.
TEST(Symplectic4, ACometOfEccentricity09KeepsItsEnergyAndPeriodForTenOrbits)
{
    TCelObjCollection c;
    const int ticksPerOrbit = 69;
    const Orbit orbit = prepareComet(c, 2.2, 0.9, ticksPerOrbit * TCelObjCollection::StepsPerTick);
    ASSERT_NEAR(c.DeltaT, 1000, 10);
    const TMYPoint3D start = cometFromSun(c);
    double worstEnergy = 0;
    for (int orbitsDone = 1; orbitsDone <= 10; ++orbitsDone) {
        // Every 50 steps, so that the quick perihelion passage is sampled too.
        for (int batch = 0; batch < ticksPerOrbit * 30; ++batch) {
            ASSERT_FALSE(c.RunSteps(50).collided);
            worstEnergy = std::max(worstEnergy, EnergyError(c).value());
        }
        // Back at aphelion after each period: a lead or lag along the orbit, at the aphelion speed, is the
        // time by which the computed periods differ from Kepler's.
        const double lagSeconds = cometFromSun(c).Distance(start) / orbit.aphelionSpeed;
        EXPECT_LT(lagSeconds / (orbitsDone * orbit.period), 1e-6) << "orbit " << orbitsDone;
    }
    EXPECT_LT(worstEnergy, 1e-8);
}

// The scheme is of fourth order: over one orbit (e = 0.5, a hundred to eight hundred steps) halving the
// step divides the error by 2^4. A wrong coefficient leaves a lower order.
TEST(Symplectic4, HalvingTheStepDividesTheErrorBySixteen)
{
    std::vector<double> errors;
    for (int steps : {100, 200, 400, 800}) {
        TCelObjCollection c;
        prepareComet(c, 2.2, 0.5, steps);
        const TMYPoint3D start = cometFromSun(c);
        ASSERT_EQ(c.RunSteps(steps).stepsDone, steps);
        errors.push_back(cometFromSun(c).Distance(start));
    }
    for (size_t i = 1; i < errors.size(); ++i)
        EXPECT_NEAR(errors[i - 1] / errors[i], 16.0, 0.5) << errors[i - 1] << " then " << errors[i];
}

// With the velocities negated, every tick undoes one tick before it: the comet is back at its start to
// within rounding, also with the variable step, whose ticks take the steps they retrace.
class Symplectic4Reversal : public testing::TestWithParam<bool> {};

TEST_P(Symplectic4Reversal, ThreeHundredFortyFiveTicksBackReturnToTheStart)
{
    TCelObjCollection c;
    const Orbit orbit = prepareComet(c, 2.2, 0.9, 69 * TCelObjCollection::StepsPerTick);
    c.Options.VarDt = GetParam();
    if (c.Options.VarDt) {
        c.DeltaT = 0;
        c.Initialize(800, 600);
    }
    std::vector<TMYPoint3D> positions, velocities;
    for (const auto &b : c.AllCelObj) {
        positions.push_back(b.PrevPos);
        velocities.push_back(b.v);
    }
    const double firstStep = c.DeltaT;
    for (int tick = 0; tick < 345; ++tick)
        ASSERT_FALSE(RunTick(c).collided);
    EXPECT_GT(cometFromSun(c).Length(), 0.3 * orbit.aphelion) << "the comet went somewhere";
    c.ReverseOrbits();
    for (int tick = 0; tick < 345; ++tick)
        ASSERT_FALSE(RunTick(c).collided);
    for (size_t i = 0; i < c.AllCelObj.size(); ++i) {
        const TCelObj2D &b = c.AllCelObj[i];
        EXPECT_LT(b.PrevPos.Distance(positions[i]), 1e-9 * orbit.aphelion) << b.ObjName;
        EXPECT_LT((b.v + velocities[i]).Length(), 1e-9 * orbit.aphelionSpeed) << b.ObjName;
    }
    EXPECT_NEAR(c.DisplayedTime, 0.0, 1e-9 * c.Time);
    EXPECT_NEAR(c.DeltaT, firstStep, 1e-9 * firstStep);
}

INSTANTIATE_TEST_SUITE_P(StepModes, Symplectic4Reversal, testing::Values(false, true),
                         [](const auto &info) { return info.param ? "VariableStep" : "ConstantStep"; });

// Chenciner and Montgomery's figure eight (G = 1, unit masses, in metres): three bodies chasing each
// other round one curve. At 300 steps a period the Standard step leaves it by 1 % of its size within ten
// periods; here every body stays within 1e-5 of it (the reference curve's own chords are 6e-7 off).
TEST(Symplectic4, TheFigureEightStaysOnItsCurveForTenPeriods)
{
    const double period = 6.32591398;  // s
    auto prepare = [](TCelObjCollection &c, double dt) {
        const Vec p{0.97000436e-3, -0.24308753e-3}, v{-0.93240737, -0.86473146};  // km, m/s
        addRows(c, {bodyRow("A", 1, 1e-9, p, {-v.x / 2, -v.y / 2}), bodyRow("B", 1, 1e-9, {-p.x, -p.y}, {-v.x / 2, -v.y / 2}),
                    bodyRow("C", 1, 1e-9, {}, v)});
        c.G = 1;
        c.DeltaT = dt;
        c.Integrator = IntegratorScheme::Symplectic4;
        c.Initialize(800, 600);
    };
    // The curve: one period of one body at a fine step, 4000 chords.
    TCelObjCollection fine;
    prepare(fine, period / 200000);
    std::vector<TMYPoint3D> curve{fine.AllCelObj[0].PrevPos};
    for (int point = 0; point < 4000; ++point) {
        fine.RunSteps(50);
        curve.push_back(fine.AllCelObj[0].PrevPos);
    }
    auto distanceToCurve = [&curve](const TMYPoint3D &p) {
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i + 1 < curve.size(); ++i) {
            const TMYPoint3D a = curve[i], d = curve[i + 1] - a;
            const double t = std::clamp((p - a).DotProduct(d) / d.DotProduct(d), 0.0, 1.0);
            nearest = std::min(nearest, p.Distance(a + d * TMYPoint3D{t, t, t}));
        }
        return nearest;
    };
    TCelObjCollection c;
    const int stepsPerPeriod = 300;
    prepare(c, period / stepsPerPeriod);
    double worst = 0;
    for (int step = 0; step < 10 * stepsPerPeriod; step += 5) {
        ASSERT_FALSE(c.RunSteps(5).collided);
        for (const auto &b : c.AllCelObj)
            worst = std::max(worst, distanceToCurve(b.PrevPos));
    }
    EXPECT_LT(worst, 1e-5);
}

// The trails follow a path that turns within a tick from the positions the batch notes every 15 steps:
// the fourth-order steps note theirs too, exactly where fifteen steps at a time arrive.
TEST(Symplectic4, ItsBatchNotesThePositionsItsStepsPassed)
{
    TCelObjCollection ticked, stepped;
    prepareComet(ticked, 2.2, 0.9, 3 * TCelObjCollection::StepsPerTick);
    prepareComet(stepped, 2.2, 0.9, 3 * TCelObjCollection::StepsPerTick);
    ASSERT_EQ(ticked.RunSteps(TCelObjCollection::StepsPerTick).stepsDone, TCelObjCollection::StepsPerTick);
    const BatchPath &path = ticked.LastBatchPath();
    ASSERT_EQ(path.points(), size_t(TCelObjCollection::StepsPerTick / BatchPath::StepsBetweenPoints - 1));
    for (size_t point = 0; point < path.points(); ++point) {
        stepped.RunSteps(BatchPath::StepsBetweenPoints);
        for (size_t body = 0; body < stepped.AllCelObj.size(); ++body)
            ASSERT_EQ(path.position(point, body), stepped.AllCelObj[body].PrevPos) << point << ", body " << body;
    }
}

// A tick's steps in order, then after a reversal the same steps backwards, then forwards again from
// wherever the reversal came.
TEST(StepHistory, GivesBackTheStepsOfTheTicksToRetraceInReverseOrder)
{
    StepHistory history;
    for (double dt : {1.0, 2.0, 3.0, 4.0})
        history.ran(dt);
    EXPECT_FALSE(history.next()) << "nothing to retrace before a reversal";
    history.reverse();
    for (double dt : {4.0, 3.0}) {
        ASSERT_EQ(history.next(), dt);
        history.ran(dt);
    }
    ASSERT_EQ(history.next(), 2.0);
    // Reversed again before the tick that would have retraced the second: forwards over the third.
    history.reverse();
    for (double dt : {3.0, 4.0}) {
        ASSERT_EQ(history.next(), dt);
        history.ran(dt);
    }
    EXPECT_FALSE(history.next());
    history.reverse();
    EXPECT_EQ(history.next(), 4.0);
    history.clear();
    EXPECT_FALSE(history.next());
}

// The collision test compares squared distances with a threshold that decides exactly as the root does.
TEST(Symplectic4, TheSquaredThresholdDecidesAsTheDistanceDoes)
{
    for (double touch : {std::numeric_limits<double>::denorm_min(), 1e-300, 0.1, 1.0, 2.0, 3.0, 6371000.0 + 1737000.0,
                         double(7e5f) * 1000 + 1.9e9, 6.8e38}) {
        const double t2 = Symplectic4::CollisionThreshold(touch);
        EXPECT_GE(std::sqrt(t2), touch) << touch;
        EXPECT_LT(std::sqrt(std::nextafter(t2, 0.0)), touch) << touch;
    }
}

} // namespace
