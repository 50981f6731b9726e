#include "AppFixture.h"

#include "app/simulation/RunControl.h"

#include <QSignalSpy>

#include <limits>

namespace {

using coretest::bodyRow;
using RunControlTest = AppStateTest;

// Two 1 km bodies 701.5 km apart closing at 1000 m/s with a 1 s step: their discs touch in step 700.
std::vector<TCelObjData> collidingAtStep700()
{
    return {bodyRow("Alpha", 1, 1, {0, 0, 0}, {0, 0, 0}), bodyRow("Beta", 1, 1, {701.5, 0, 0}, {-1000, 0, 0})};
}

TEST_F(RunControlTest, ACollisionInStep700EndsTheTickDrawsItAndStopsWithTheMessage)
{
    state.SimulationData.DeltaT = 1.0;
    ASSERT_TRUE(prepare(collidingAtStep700()));
    RunControl run(state);
    QSignalSpy ticked(&run, &RunControl::ticked);
    QSignalSpy running(&run, &RunControl::runningChanged);
    run.ActionStartStopExecute();
    ASSERT_TRUE(state.isRunning());

    const TickResult tick = run.RunSimulation();
    EXPECT_TRUE(tick.collided);
    EXPECT_EQ(tick.stepsDone, 700);
    EXPECT_DOUBLE_EQ(state.collection().Time, 700.0);
    EXPECT_EQ(ticked.count(), 1);
    EXPECT_FALSE(state.isRunning());
    ASSERT_EQ(running.count(), 2);
    EXPECT_FALSE(running.at(1).at(0).toBool());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Information);
    EXPECT_EQ(sink.messages[0].text, "Alpha and Beta have collided! Simulation stopped.");
}

TEST_F(RunControlTest, ARunThatStopsBeingFiniteStopsWithItsReason)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    RunControl run(state);
    run.ActionStartStopExecute();
    state.collection().AllCelObj[1].v.X = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(run.RunSimulation().failed());
    EXPECT_FALSE(state.isRunning());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
}

TEST_F(RunControlTest, StartStopStartContinuesTheSameRun)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    RunControl run(state);
    run.ActionStartStopExecute();
    run.RunSimulation();
    run.ActionStartStopExecute();
    EXPECT_FALSE(state.isRunning());
    const double time = state.collection().Time;
    const int32_t trail = state.collection().AllCelObj[1].PositionStorage.NrItems;
    run.ActionStartStopExecute();
    run.RunSimulation();
    EXPECT_NEAR(state.collection().Time, 2 * time, 1e-9 * time);
    EXPECT_EQ(state.collection().AllCelObj[1].PositionStorage.NrItems, trail + 1);
}

TEST_F(RunControlTest, OverlappingBodiesAreRefusedAndLeaveNothingPrepared)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    EXPECT_FALSE(prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.97e24, 6371, {1000, 0, 0})}));
    EXPECT_EQ(sink.only(), "Sun and Earth are too close.\rIncrease distance or decrease radius.");
    EXPECT_FALSE(state.SimulationPrepared);
    EXPECT_TRUE(state.collection().AllCelObj.empty());
    EXPECT_TRUE(state.MainViewport.BodyImages.empty());
    RunControl run(state);
    run.ActionStartStopExecute();
    EXPECT_FALSE(state.isRunning());
}

TEST_F(RunControlTest, ASingleBodyRunsAndBodiesAtOnePointAreRefused)
{
    ASSERT_TRUE(prepare({bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}, {100, 0, 0})}));
    RunControl run(state);
    run.ActionStartStopExecute();
    EXPECT_FALSE(run.RunSimulation().collided);
    run.ActionStartStopExecute();
    EXPECT_FALSE(prepare({bodyRow("A", 1, 0.001, {5, 5, 5}), bodyRow("B", 1, 0.001, {5, 5, 5})}));
    EXPECT_FALSE(state.hasSimulation());
}

TEST_F(RunControlTest, ABadDriftTextIsRefusedBeforeAnyBodyIsBuilt)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    SetupControls controls = newControls();
    controls.velCMy = "fast";
    EXPECT_FALSE(prepare(sunAndEarth(), controls));
    EXPECT_EQ(sink.only(), "vy of the center of mass is not a valid number.");
    EXPECT_FALSE(state.SimulationPrepared);
}

TEST_F(RunControlTest, PreparationReportsThePlaneAndTheReadout)
{
    SetupControls controls = newControls();
    controls.checks.ShowEnergy = true;
    controls.checks.ShowGraph = true;
    const PreparationOutcome flat = ConfirmSetup(state, sunAndEarth(), controls);
    ASSERT_TRUE(flat.ok);
    EXPECT_TRUE(flat.fieldEnabled);
    EXPECT_FALSE(flat.orbitProjectionEnabled);
    EXPECT_TRUE(flat.readoutVisible);
    EXPECT_TRUE(flat.graphsTabVisible);
    EXPECT_NEAR(flat.distanceFraction, 0.6, 1e-6);
    auto bodies = sunAndEarth();
    bodies[1].aPosz = "1000";
    const PreparationOutcome lifted = ConfirmSetup(state, bodies, newControls());
    EXPECT_FALSE(lifted.fieldEnabled);
    EXPECT_TRUE(lifted.orbitProjectionEnabled);
    EXPECT_FALSE(lifted.readoutVisible);
}

} // namespace
