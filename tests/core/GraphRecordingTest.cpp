#include "AllocationCounter.h"
#include "CoreTestSupport.h"

#include "core/GraphRecording.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace coretest;

namespace {

// A body at rest at x metres.
TCelObj2D &addBody(TCelObjCollection &c, const char *name, float mass, double x)
{
    TCelObj2D &body = c.AllCelObj.emplace_back(name, 0u);
    body.Mass = mass;
    body.PrevPos = body.NewPos = {x, 0, 0};
    return body;
}

// Every series of the collection, with whether the bodies record it.
std::vector<const TAxisData *> everySeries(const TCelObjCollection &c)
{
    std::vector<const TAxisData *> all{&c.AxisDataTime, &c.AxisDataPotEnergy, &c.AxisDataTotalEnergy,
                                       &c.AxisDataDist12, &c.AxisDataDist13, &c.AxisDataDist23};
    for (const auto &body : c.AllCelObj)
        for (const TAxisData *s : {&body.AxisDataVel, &body.AxisDataAcc, &body.AxisDataEnergy})
            all.push_back(s);
    return all;
}

} // namespace

class GraphRecording : public testing::TestWithParam<int> {};

// Which distance series exist follows the number of bodies; the others get no capacity and stay empty.
TEST_P(GraphRecording, RecordsTheDistancesOfItsBodiesOnly)
{
    const int n = GetParam();
    TCelObjCollection c;
    for (int i = 0; i < n; ++i)
        addBody(c, "B", 1.0f, 10.0 * i);
    CreateAxisData(c);
    for (int tick = 0; tick < 3; ++tick)
        SaveAxisData(c);
    EXPECT_EQ(c.AxisDataTime.NrItems, 3);
    EXPECT_EQ(c.AxisDataTotalEnergy.NrItems, 3);
    EXPECT_EQ(c.AxisDataDist12.NrItems, n >= 2 ? 3 : 0);
    EXPECT_EQ(c.AxisDataDist13.NrItems, n == 3 ? 3 : 0);
    EXPECT_EQ(c.AxisDataDist23.NrItems, n == 3 ? 3 : 0);
    for (const auto &body : c.AllCelObj)
        EXPECT_EQ(body.AxisDataEnergy.NrItems, 3);
    if (n == 3) {
        // 1-2, 1-3 and 2-3 in km: bodies at 0, 10 and 20 m.
        EXPECT_DOUBLE_EQ(c.AxisDataDist12.ArrayOfData[0], 0.010);
        EXPECT_DOUBLE_EQ(c.AxisDataDist13.ArrayOfData[0], 0.020);
        EXPECT_DOUBLE_EQ(c.AxisDataDist23.ArrayOfData[0], 0.010);
    }
}
INSTANTIATE_TEST_SUITE_P(Bodies, GraphRecording, testing::Values(1, 2, 3));

TEST(SaveAxisData, TwoKilogramsAtOneMetreAtRestHaveMinusGAsTheirEnergy)
{
    TCelObjCollection c;
    addBody(c, "A", 1.0f, 0.0);
    addBody(c, "B", 1.0f, 1.0);
    c.AllCelObj[1].a = {3, 4, 0};
    c.Time = 42;
    CreateAxisData(c);
    SaveAxisData(c);
    EXPECT_EQ(c.AxisDataTime.ArrayOfData[0], 42);
    EXPECT_EQ(c.AllCelObj[0].AxisDataEnergy.ArrayOfData[0], 0.0);
    EXPECT_EQ(c.AllCelObj[1].AxisDataAcc.ArrayOfData[0], 5.0);
    EXPECT_EQ(c.AxisDataPotEnergy.ArrayOfData[0], -c.G);
    EXPECT_EQ(c.AxisDataTotalEnergy.ArrayOfData[0], -c.G);
    EXPECT_EQ(c.AxisDataDist12.ArrayOfData[0], 0.001);
}

TEST(SaveAxisData, KineticEnergyUsesTheSinglePrecisionMass)
{
    TCelObjCollection c;
    TCelObj2D &body = addBody(c, "A", 5.97e24f, 0.0);
    body.v = {0, 29780, 0};
    CreateAxisData(c);
    SaveAxisData(c);
    EXPECT_EQ(body.AxisDataVel.ArrayOfData[0], 29780);
    EXPECT_EQ(body.AxisDataEnergy.ArrayOfData[0], 29780.0 * (29780.0 * (static_cast<double>(5.97e24f) * 0.5)));
}

// Past 5000 samples every series stops on the same tick; recording never allocates nor moves the samples.
TEST(SaveAxisData, AllSeriesFillInStepWithoutAllocating)
{
    TCelObjCollection c;
    addBody(c, "A", 1e20f, 0.0).v = {0, 10, 0};
    addBody(c, "B", 1e10f, 1e7);
    addBody(c, "C", 1e10f, 2e7);
    CreateAxisData(c);
    std::vector<const double *> before;
    for (const TAxisData *s : everySeries(c))
        before.push_back(s->ArrayOfData.data());

    const long allocationsBefore = AllocationCount();
    for (int tick = 0; tick < GraphSeriesCapacity + 7; ++tick) {
        c.Time += 1;
        SaveAxisData(c);
    }
    const long allocationsDuring = AllocationCount() - allocationsBefore;

    EXPECT_EQ(allocationsDuring, 0);
    const auto after = everySeries(c);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i]->ArrayOfData.data(), before[i]);
        EXPECT_EQ(after[i]->NrItems, GraphSeriesCapacity);
        EXPECT_EQ(after[i]->ArrayOfData.size(), static_cast<size_t>(GraphSeriesCapacity));
    }
    EXPECT_EQ(c.AxisDataTime.ArrayOfData.back(), GraphSeriesCapacity);
}

// The tick's sample is taken where the colliding batch stopped (see RunTick.StopsAtTheStepOfTheCollision).
TEST(SaveAxisData, TheTickRecordsTheSampleOfABatchEndedByACollision)
{
    TCelObjCollection c;
    for (double x : {0.0, 1000.0})
        addBody(c, "B", 1.0f, x).Radius = 150.25f;
    c.AllCelObj[0].v = {1, 0, 0};
    c.G = 0;
    c.DeltaT = 1;
    c.Options.ShowGraph = true;
    CreateAxisData(c);
    const TickResult result = RunTick(c);
    ASSERT_TRUE(result.collided);
    ASSERT_EQ(c.AxisDataTime.NrItems, 1);
    EXPECT_EQ(c.AxisDataTime.ArrayOfData[0], 700);
    EXPECT_DOUBLE_EQ(c.AxisDataDist12.ArrayOfData[0], 0.300);
}

TEST(RunTick, RecordsNothingWithGraphsOff)
{
    TCelObjCollection c;
    addRows(c, {bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.972e24, 6371, {1.496e8, 0, 0}, {0, 29780, 0})});
    c.Initialize(800, 600);
    CreateAxisData(c);
    RunTick(c);
    EXPECT_EQ(c.AxisDataTime.NrItems, 0);
    c.Options.ShowGraph = true;
    RunTick(c);
    RunTick(c);
    EXPECT_EQ(c.AxisDataTime.NrItems, 2);
    EXPECT_EQ(c.AxisDataTime.ArrayOfData[1], c.Time);
}

TEST(GraphsCheckBoxRule, DisabledAndUncheckedAboveThreeBodies)
{
    for (size_t n : {0u, 1u, 2u, 3u}) {
        EXPECT_TRUE(GraphsCheckBoxRule(n, true).enabled);
        EXPECT_TRUE(GraphsCheckBoxRule(n, true).checked);
        EXPECT_FALSE(GraphsCheckBoxRule(n, false).checked);
    }
    for (size_t n : {4u, 10u}) {
        EXPECT_FALSE(GraphsCheckBoxRule(n, true).enabled);
        EXPECT_FALSE(GraphsCheckBoxRule(n, true).checked);
    }
}
