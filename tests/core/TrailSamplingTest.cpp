#include "CoreTestSupport.h"

#include "core/BatchPath.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

using namespace coretest;

namespace {

// The Earth with the Moon on a circle of 363 300 km (1053.8 m/s relative): a 25.1-day month.
std::vector<TCelObjData> earthAndMoon()
{
    return {bodyRow("Earth", 5.972e24, 6371, {0, 0, 0}), bodyRow("Moon", 7.342e22, 1737.4, {363300, 0, 0}, {0, 1053.8, 0})};
}

void prepare(TCelObjCollection &c, const std::vector<TCelObjData> &rows, double dt)
{
    addRows(c, rows);
    c.DeltaT = dt;
    c.Initialize(800, 600);
    c.TransformPositionsToCentralBodyRelative(c.CentralCelObj);
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The angle between the directions of consecutive chords of a stored trail, oldest first.
std::vector<double> cornerAngles(const TPosArray &trail)
{
    std::vector<double> corners;
    for (int32_t k = trail.NrItems - 3; k >= 0; --k) {
        const TMYPoint3D u = trail.Newest(k + 1) - trail.Newest(k + 2), v = trail.Newest(k) - trail.Newest(k + 1);
        corners.push_back(degrees(std::acos(std::clamp(u.DotProduct(v) / (u.Length() * v.Length()), -1.0, 1.0))));
    }
    return corners;
}

double largest(const std::vector<double> &values)
{
    double most = 0;
    for (double v : values)
        most = std::max(most, v);
    return most;
}

} // namespace

// A time step and how far the Moon's orbit turns within one tick of 1500 steps.
class TrailSamplingAtAStep : public testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(TrailSamplingAtAStep, TheMoonsTrailTurnsByAFewDegreesAtMostAtEveryCorner)
{
    const auto [dt, degreesPerTick] = GetParam();
    TCelObjCollection c;
    prepare(c, earthAndMoon(), dt);
    const int ticks = static_cast<int>(std::ceil(360 / degreesPerTick)) + 1;
    for (int tick = 0; tick < ticks; ++tick)
        ASSERT_FALSE(RunTick(c).failed());
    for (const TCelObj2D &body : c.AllCelObj) {
        const double corner = largest(cornerAngles(body.PositionStorage));
        // The kept points lie at most the turn plus one noted point's turn (15 steps) apart.
        EXPECT_LT(corner, TCelObjCollection::TrailTurnDegrees + degreesPerTick / 100 + 0.1) << body.ObjName;
        EXPECT_GT(corner, std::min(degreesPerTick, 1.0) * 0.9) << body.ObjName;  // the samples do turn
        // Slowly turning bodies keep exactly one sample per tick, as before.
        if (degreesPerTick < TCelObjCollection::TrailTurnDegrees) {
            EXPECT_EQ(body.PositionStorage.NrItems, ticks + 1) << body.ObjName;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TrailSamplingAtAStep,
                         testing::Values(std::tuple(5.0, 1.25),      // the activity's own step: one per tick
                                         std::tuple(192.0, 47.9),    // the largest steps the buttons reach
                                         std::tuple(600.0, 149.6)));  // most of an orbit per tick

// The kept points are positions the integration passed, in the order it passed them: each is the display
// position after one of the batch's steps, as the step-by-step operations give it.
TEST(TrailSampling, KeepsPositionsOfTheBatchItselfInOrder)
{
    TCelObjCollection stepped, ticked;
    prepare(stepped, earthAndMoon(), 192);
    prepare(ticked, earthAndMoon(), 192);
    std::vector<TMYPoint3D> passed;
    for (int s = 0; s < TCelObjCollection::StepsPerTick; ++s) {
        stepped.UpdateVelocities();
        stepped.UpdatePositions();
        stepped.UpdateAccelerations();
        const TCelObj2D &moon = stepped.AllCelObj[1];
        passed.push_back(moon.NewPos - stepped.CMObj.PosCM);
    }
    RunTick(ticked);
    const TCelObj2D &moon = ticked.AllCelObj[1];
    ASSERT_GT(moon.TrailSamplesOfTick, 5);
    EXPECT_EQ(moon.PositionStorage.NrItems, moon.TrailSamplesOfTick + 1);
    size_t from = 0;
    for (int32_t k = moon.TrailSamplesOfTick - 1; k >= 0; --k) {
        const TMYPoint3D point = moon.PositionStorage.Newest(k);
        size_t at = from;
        while (at < passed.size() && !(passed[at] == point))
            ++at;
        ASSERT_LT(at, passed.size()) << "sample " << k << " is no position of the batch";
        from = at + 1;
    }
    EXPECT_EQ(moon.PositionStorage.Newest(0), passed.back());
}

// Turning is judged in the frame the view shows: around the Sun the Moon follows the Earth almost
// straight, around the Earth it circles. The copies of the second view judge in their own frame from
// the main batch's points.
TEST(TrailSampling, FollowsTheTurnsOfTheViewsOwnFrame)
{
    auto rows = earthAndMoon();
    rows.insert(rows.begin(), bodyRow("Sun", 1.989e30, 696000, {-1.496e8, 0, 0}));
    rows[1].aVelocityy = exactText(29780);
    rows[2].aVelocityy = exactText(29780 + 1053.8);
    TCelObjCollection aroundSun, aroundEarth;
    prepare(aroundSun, rows, 192);
    rows[1].aCentralBody = true;
    prepare(aroundEarth, rows, 192);

    TCelObjCollection secondAroundEarth;
    for (const TCelObj2D &body : aroundSun.AllCelObj)
        secondAroundEarth.AllCelObj.push_back(body);
    secondAroundEarth.CMObj = aroundSun.CMObj;
    secondAroundEarth.TransformPositionsToCentralBodyRelative(1);

    RunTick(aroundSun);
    RunTick(aroundEarth);
    for (size_t i = 0; i < secondAroundEarth.AllCelObj.size(); ++i) {
        secondAroundEarth.AllCelObj[i].NewPos = aroundSun.AllCelObj[i].NewPos;
        secondAroundEarth.AllCelObj[i].PrevPos = aroundSun.AllCelObj[i].PrevPos;
    }
    secondAroundEarth.TransformPositionsAlongBatch(1, aroundSun.LastBatchPath());

    EXPECT_LE(aroundSun.AllCelObj[2].TrailSamplesOfTick, 2);
    EXPECT_GT(aroundEarth.AllCelObj[2].TrailSamplesOfTick, 10);
    EXPECT_EQ(secondAroundEarth.AllCelObj[2].TrailSamplesOfTick, aroundEarth.AllCelObj[2].TrailSamplesOfTick);
    EXPECT_EQ(aroundEarth.AllCelObj[1].TrailSamplesOfTick, 1);  // the central body stands still
}

TEST(BatchPath, NotesEveryFifteenthStepBeforeTheLastOrTheCollision)
{
    BatchPath path;
    const double x[2] = {1, 2}, y[2] = {3, 4}, z[2] = {5, 6};
    path.start(2, 60, 0.5);
    for (int step = 1; step <= 60; ++step)
        if (path.wants(step))
            path.record(step, x, y, z);
    path.finish(60);
    EXPECT_EQ(path.points(), 3u);  // steps 15, 30, 45: the batch's end is stored as the tick's sample
    EXPECT_EQ(path.position(2, 1), (TMYPoint3D{2, 4, 6}));
    EXPECT_EQ(path.timeBeforeEnd(0), 22.5);
    path.finish(31);
    EXPECT_EQ(path.points(), 2u);
    EXPECT_EQ(path.timeBeforeEnd(1), 0.5);
}

// Seen from the Moon in a frame that turns with the Earth-Moon line, the Earth stays on the -x axis at the
// Moon's distance at every point its trail keeps, although in the frame that does not turn it goes round.
TEST(TurningFrame, TheLineFromThePrimaryKeepsItsDirectionAtEveryStoredPoint)
{
    TCelObjCollection c;
    addRows(c, earthAndMoon());
    c.DeltaT = 60;  // 25 hours a tick: the line turns by 15 degrees, so the trails keep points in between
    c.Initialize(800, 600);
    c.FramePrimary = 0;
    const int32_t moon = 1;
    c.CentralCelObj = moon;
    c.TransformPositionsToCentralBodyRelative(moon);
    for (int tick = 0; tick < 30; ++tick)
        RunTick(c);
    const TPosArray &earthTrail = c.AllCelObj[0].PositionStorage;
    // Points of a batch left unturned would look to the trail like an Earth going round, and be kept off
    // the axis.
    ASSERT_GE(earthTrail.NrItems, 31);
    for (int32_t k = 0; k < earthTrail.NrItems; ++k) {
        const TMYPoint3D p = earthTrail.Newest(k);
        EXPECT_NEAR(p.Y, 0.0, 1e-6 * 363300e3) << k;
        EXPECT_NEAR(p.X, -363300e3, 0.01 * 363300e3) << k;  // the orbit is not quite round
    }
    EXPECT_EQ(c.AllCelObj[moon].PosRelToCentralBody, TMYPoint3D{});

    // The centre of mass, or a central body that is its own primary, does not turn the view.
    for (const int32_t central : {-1, 0}) {
        c.TransformPositionsToCentralBodyRelative(central);
        const TMYPoint3D plain = c.AllCelObj[1].NewPos - (central == -1 ? c.CMObj.PosCM : c.AllCelObj[0].NewPos);
        EXPECT_EQ(c.AllCelObj[1].PosRelToCentralBody, plain);
    }
}
