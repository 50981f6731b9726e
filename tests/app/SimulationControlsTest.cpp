/*
 * Exercises the simulation controls as free functions on the program state: time-step changes,
 * zoom and its limit, panning, the camera boxes, reversing the orbits, and their effect when
 * nothing is prepared. Most tests prepare the Sun and the Earth through the fixture. They then
 * check the collection together with the SimulationData copy the controls keep in step, and the
 * messages that reach the fixture's sink.
 */
#include "AppFixture.h"

#include "app/simulation/RunControl.h"
#include "app/simulation/SimulationControls.h"

#include <QSignalSpy>

#include <cmath>

namespace {

using coretest::bodyRow;
using SimulationControlsTest = AppStateTest;

TEST_F(SimulationControlsTest, ThreeIncreasesOfTheConstantStepGive1728)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    const double before = state.collection().DeltaT;
    for (int i = 0; i < 3; ++i)
        ChangeDeltaT(state, DeltaTChange::Increase);
    // Each increase multiplies the constant step by 1.2, so three give 1.2 × 1.2 × 1.2 = 1.728.
    EXPECT_NEAR(state.collection().DeltaT / before, 1.728, 1e-12);
    EXPECT_EQ(state.SimulationData.DeltaT, state.collection().DeltaT);
    // rfind from position 0 checks that the hint starts with this text.
    EXPECT_EQ(DeltaTHints(state.collection(), HintMoment::Changed, state.locale).increase.rfind(
                  "Increases simulation speed and may decrease accuracy. Time interval: ", 0),
              0u);
}

TEST_F(SimulationControlsTest, InVariableModeTheButtonsChangeTheStepConstant)
{
    SetupControls controls = newControls();
    controls.checks.VarDt = true;
    ASSERT_TRUE(prepare(sunAndEarth(), controls));
    const double step = state.collection().DeltaT, constant = state.collection().DeltaTConstant;
    // With the variable step on, Decrease scales DeltaTConstant by 0.8 and leaves the current
    // DeltaT as it was.
    ChangeDeltaT(state, DeltaTChange::Decrease);
    EXPECT_DOUBLE_EQ(state.collection().DeltaTConstant, constant * 0.8);
    EXPECT_EQ(state.collection().DeltaT, step);
    EXPECT_EQ(state.SimulationData.DeltaTConstant, state.collection().DeltaTConstant);
}

TEST_F(SimulationControlsTest, TheVariableStepNoticeComesOnceUntilNewOrOpen)
{
    SetupControls controls = newControls();
    controls.checks.VarDt = true;
    ASSERT_TRUE(prepare(sunAndEarth(), controls));
    // A second preparation adds no notice: the first one used it up.
    ASSERT_TRUE(prepare(sunAndEarth(), controls));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Warning);
    EXPECT_EQ(sink.messages[0].text, VariableTimeIntervalNotice);
    // With VarDtHintPending set again, the next preparation repeats the notice.
    state.VarDtHintPending = true;
    ASSERT_TRUE(prepare(sunAndEarth(), controls));
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(SimulationControlsTest, ReversingTwiceRestoresTheVelocitiesAndTheClockCountsUpAgain)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    RunControl run(state);
    run.RunSimulation();
    const TMYPoint3D earthV = state.collection().AllCelObj[1].v;
    SetOrbitsReversed(state, true);
    // Reversing negates the velocities, so the Earth's Y component changes sign.
    EXPECT_EQ(state.collection().AllCelObj[1].v.Y, -earthV.Y);
    const double shown = state.collection().DisplayedTime;
    run.RunSimulation();
    // While reversed, the displayed clock counts down.
    EXPECT_LT(state.collection().DisplayedTime, shown);
    SetOrbitsReversed(state, false);
    const TMYPoint3D back = state.collection().AllCelObj[1].v;
    // A positive product means the Y component has its original sign again.
    EXPECT_GT(back.Y * earthV.Y, 0.0);
    const double shownAgain = state.collection().DisplayedTime;
    run.RunSimulation();
    EXPECT_GT(state.collection().DisplayedTime, shownAgain);
}

TEST_F(SimulationControlsTest, ZoomStopsAtALargeBodyInTheWindowButNotAtOneOutsideIt)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    // The Sun's disc (radius 6.96e8 m) is wider than half a view of 1e9 m.
    state.collection().ScaleFactor = 1.0e9;
    // RedrawView refreshes the screen positions that ZoomIn checks the bodies against.
    RedrawView(state);
    // The refused zoom leaves the scale at 1e9 and sends ZoomLimitMessage.
    EXPECT_FALSE(ZoomIn(state, 800.0f, 600.0f));
    EXPECT_EQ(sink.only(), ZoomLimitMessage);
    EXPECT_EQ(state.collection().ScaleFactor, 1.0e9);

    // An OrFrac of 6 puts the origin six view widths away, so the Sun is out of the window and no
    // longer limits the zoom.
    state.collection().OrFrac = {6.0f, 6.0f};
    RedrawView(state);
    EXPECT_TRUE(ZoomIn(state, 800.0f, 600.0f));
    // Zooming in multiplies the scale by 0.9 (1e9 to 0.9e9) and zooming out by 1.1; SimulationData
    // keeps the scale as a float.
    EXPECT_DOUBLE_EQ(state.collection().ScaleFactor, 0.9e9);
    EXPECT_EQ(state.SimulationData.ScaleFactor, 0.9e9f);
    ZoomOut(state);
    EXPECT_DOUBLE_EQ(state.collection().ScaleFactor, 0.9e9 * 1.1);
}

// With names shown a body is drawn at its true size: its picture scale no longer stops the zoom.
TEST_F(SimulationControlsTest, WithNamesTheZoomLimitIsTheTrueSize)
{
    std::vector<TCelObjData> bodies = sunAndEarth();
    bodies[1].aImageScale = "800";  // the Earth drawn 5.1e6 km wide
    ASSERT_TRUE(prepare(bodies));
    state.collection().ScaleFactor = 6.0e9;
    state.collection().OrFrac = {float(0.5 - 1.496e11 / 6.0e9), 0.5f};  // the Earth in the middle, the Sun far left
    RedrawView(state);
    // At its picture scale the Earth already fills too much of the view to zoom further.
    EXPECT_FALSE(ZoomIn(state, 800.0f, 600.0f));
    state.MainViewport.ShowNames = true;
    RedrawView(state);
    EXPECT_TRUE(ZoomIn(state, 800.0f, 600.0f));
    // Only the first refusal sent a message.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(SimulationControlsTest, FivePansRightMoveTheOriginAQuarterAndTheWorldLeft)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    const float earthX = state.collection().AllCelObj[1].PrevScreenPos.X;
    for (int i = 0; i < 5; ++i)
        Pan(state, PanDirection::Right);
    EXPECT_NEAR(state.collection().OrFrac.X, 0.25f, 1e-6f);
    EXPECT_EQ(state.collection().OrFrac.Y, 0.5f);
    EXPECT_EQ(state.SimulationData.OrFrac, state.collection().OrFrac);
    EXPECT_NEAR(state.collection().AllCelObj[1].PrevScreenPos.X, earthX - 0.25f * 800.0f, 0.5f);
}

TEST_F(SimulationControlsTest, CameraBoxesSetAngleAndDistance)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    SetCameraAngle(state, 90);
    // At 90 degrees cos φ is zero.
    EXPECT_NEAR(state.Camera.cosPhi, 0.0f, 1e-6f);
    SetCameraDistance(state, 0.2);
    // The distance box is a fraction of the scale: 0.2 × ScaleFactor.
    EXPECT_FLOAT_EQ(state.Camera.d, static_cast<float>(0.2 * state.collection().ScaleFactor));
}

// The angle box and the camera agree whenever the box changes: an angle set before the first OK is the
// one the prepared view is seen at.
TEST_F(SimulationControlsTest, TheAngleSetBeforeTheFirstOKIsTheCamerasAngle)
{
    // Set before any preparation, the angle still reaches the camera the prepared view uses.
    SetCameraAngle(state, 30);
    ASSERT_TRUE(prepare(sunAndEarth()));
    EXPECT_FLOAT_EQ(state.Camera.Phi, static_cast<float>(30 * M_PI / 180));
    EXPECT_FLOAT_EQ(state.Camera.sinPhi, std::sin(state.Camera.Phi));
}

TEST_F(SimulationControlsTest, WithoutASimulationEveryControlLeavesTheStateAlone)
{
    RunControl run(state);
    QSignalSpy running(&run, &RunControl::runningChanged);
    run.ActionStartStopExecute();
    ChangeDeltaT(state, DeltaTChange::Increase);
    EXPECT_FALSE(ZoomIn(state, 800.0f, 600.0f));
    ZoomOut(state);
    Pan(state, PanDirection::Up);
    SetCameraAngle(state, 45);
    SetCameraDistance(state, 0.4);
    SetOrbitsReversed(state, true);
    ResizeView(state, 200.0f, 200.0f);
    run.RunSimulation();
    // With nothing prepared, start/stop emits no runningChanged, the scale stays 0, OrFrac.Y stays
    // 0.5 and no message is sent.
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(running.count(), 0);
    EXPECT_EQ(state.collection().ScaleFactor, 0.0);
    EXPECT_EQ(state.collection().OrFrac.Y, 0.5f);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
