#include "AppFixture.h"

#include "app/simulation/RunControl.h"
#include "app/simulation/SimulationControls.h"
#include "app/simulation/ViewDrag.h"
#include "core/SetupEdit.h"
#include "render/ViewPicking.h"

#include <numbers>

namespace {

using coretest::bodyRow;

// The Earth and a Moon given relative to it, on a view 800 pixels wide that spans four Moon distances.
class ViewDragTest : public AppStateTest {
protected:
    ViewDragTest() { state.SimulationData.ArrowScaleCorrection = 1.0f; }  // as New leaves it

    static std::vector<TCelObjData> earthAndMoon(bool earthCentral = false)
    {
        std::vector<TCelObjData> rows{bodyRow("Earth", 5.98e24, 6378, {}, {}, earthCentral), bodyRow("Moon", 7.35e22, 1738, {})};
        rows[1].aPosx = "P+384400";
        rows[1].aVelocityy = "P+1022";
        return rows;
    }
    void prepareAt(const std::vector<TCelObjData> &rows, int degrees)
    {
        SetCameraAngle(state, degrees);
        state.Camera.setAngle(float(degrees * std::numbers::pi / 180));
        ASSERT_TRUE(prepare(rows));
    }
    QPointF onScreen(const TMYPoint3D &P) const
    {
        return ExactScreenPos(state.Camera, state.collection(), state.MainViewport, P);
    }
    QPointF bodyOnScreen(size_t i) const { return onScreen(state.collection().AllCelObj[i].PosRelToCentralBody); }
    static std::vector<bool> allArrows() { return {true, true}; }
};

class ViewDragAngles : public ViewDragTest, public ::testing::WithParamInterface<int> {};

} // namespace

// Dropped 50 pixels away, the Moon is prepared again where the mouse left it (its pull on the centre of
// mass moves the view's origin by 1.2 % of that), and its x text stays relative to the Earth.
TEST_P(ViewDragAngles, TheBodyLandsUnderTheMouseAndKeepsItsRelativeText)
{
    const std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, GetParam());
    const QPointF press = bodyOnScreen(1), drop = press + QPointF(40, 30);
    const DragPress taken = PressToDrag(state, rows, press, allArrows());
    ASSERT_TRUE(taken.grip) << taken.refusal.toStdString();
    EXPECT_EQ(taken.grip->part, DragPart::Body);
    EXPECT_EQ(taken.grip->body, 1u);
    const auto step = DragTo(state, *taken.grip, drop);
    ASSERT_TRUE(step);
    EXPECT_LT(std::hypot(onScreen(step->held).x() - drop.x(), onScreen(step->held).y() - drop.y()), 1e-6);
    EXPECT_EQ(step->rows[0], rows[0]);
    EXPECT_EQ(step->rows[1].aPosx.substr(0, 2), "P+");
    EXPECT_EQ(step->rows[1].aPosz, "0");
    EXPECT_EQ(step->rows[1].aVelocityy, "P+1022");

    ASSERT_TRUE(AcceptDrag(state, step->rows));
    ASSERT_TRUE(prepare(step->rows));
    const QPointF landed = bodyOnScreen(1);
    EXPECT_LT(std::hypot(landed.x() - drop.x(), landed.y() - drop.y()), 0.02 * 50 + 0.5) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Angles, ViewDragAngles, ::testing::Values(0, 35, 70));

// Pulling the tip changes vx and vy at the arrow's scale: a pixel is the arrow's factor's share of it.
TEST_F(ViewDragTest, TheArrowsTipSetsTheVelocityAtTheArrowsScale)
{
    const std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, 0);
    const TCelObjCollection &c = state.collection();
    const QPointF tip = onScreen(VelocityTip(c, 1));
    ASSERT_GT(std::hypot(tip.x() - bodyOnScreen(1).x(), tip.y() - bodyOnScreen(1).y()), 10.0);
    const DragPress taken = PressToDrag(state, rows, tip, allArrows());
    ASSERT_TRUE(taken.grip);
    EXPECT_EQ(taken.grip->part, DragPart::VelocityTip);
    const auto step = DragTo(state, *taken.grip, tip + QPointF(0, -30));  // up the screen: +y
    ASSERT_TRUE(step);
    const double metresPerPixel = c.ScaleFactor / 800;
    const double expected = 30 * metresPerPixel / c.VelArrowScaleFactor;
    const TMYPoint3D before = MotionOfRecords(rows, state.locale)[1].velocity;
    const TMYPoint3D after = MotionOfRecords(step->rows, state.locale)[1].velocity;
    EXPECT_NEAR(after.Y - before.Y, expected, taken.grip->resolution + 1e-6 * expected);
    EXPECT_NEAR(after.X, before.X, taken.grip->resolution);
    EXPECT_EQ(step->rows[1].aVelocityy.substr(0, 2), "P+");
    EXPECT_EQ(step->rows[1].aPosx, "P+384400");
    // Without its arrow shown the tip is not there to take: the press finds empty space.
    EXPECT_FALSE(PressToDrag(state, rows, tip, {false, false}).onSomething());
}

TEST_F(ViewDragTest, WhatCannotBeDraggedSaysWhy)
{
    std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, 90);
    DragPress edgeOn = PressToDrag(state, rows, bodyOnScreen(1), allArrows());
    EXPECT_FALSE(edgeOn.grip);
    EXPECT_TRUE(edgeOn.refusal.contains(QStringLiteral("edge-on"))) << edgeOn.refusal.toStdString();

    rows = earthAndMoon(true);
    prepareAt(rows, 0);
    const DragPress central = PressToDrag(state, rows, bodyOnScreen(0), allArrows());
    EXPECT_FALSE(central.grip);
    EXPECT_TRUE(central.refusal.contains(QStringLiteral("centred on Earth")));
    EXPECT_TRUE(PressToDrag(state, rows, bodyOnScreen(1), allArrows()).grip);

    std::vector<TCelObjData> edited = rows;
    edited[1].aName = "Luna";
    EXPECT_TRUE(PressToDrag(state, edited, bodyOnScreen(1), allArrows()).refusal.contains(QStringLiteral("press OK")));
    EXPECT_FALSE(PressToDrag(state, rows, QPointF(5, 5), allArrows()).onSomething());

    RunControl run(state);
    run.ActionStartStopExecute();
    EXPECT_FALSE(PressToDrag(state, rows, bodyOnScreen(1), allArrows()).onSomething());
    run.ActionStartStopExecute();
}

// After Stop the drag starts from what the view shows: prepared again unmoved, every body stays put.
TEST_F(ViewDragTest, AfterStopTheViewsStateBecomesTheStart)
{
    const std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, 30);
    RunControl run(state);
    for (int tick = 0; tick < 60; ++tick)
        run.RunSimulation();
    const QPointF earth = bodyOnScreen(0), moon = bodyOnScreen(1);
    const DragPress taken = PressToDrag(state, rows, moon, allArrows());
    ASSERT_TRUE(taken.grip);
    const auto step = DragTo(state, *taken.grip, moon);
    ASSERT_TRUE(step);
    EXPECT_NE(step->rows[0].aPosx, rows[0].aPosx);
    EXPECT_EQ(step->rows[1].aPosx.substr(0, 2), "P+");
    ASSERT_TRUE(AcceptDrag(state, step->rows));
    ASSERT_TRUE(prepare(step->rows));
    EXPECT_EQ(state.collection().Time, 0.0);
    EXPECT_LT(std::hypot(bodyOnScreen(0).x() - earth.x(), bodyOnScreen(0).y() - earth.y()), 0.5);
    EXPECT_LT(std::hypot(bodyOnScreen(1).x() - moon.x(), bodyOnScreen(1).y() - moon.y()), 0.5);
}

TEST_F(ViewDragTest, OverlappingBodiesAreRefusedAsOKRefusesThem)
{
    std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, 0);
    EXPECT_TRUE(AcceptDrag(state, rows));
    EXPECT_TRUE(sink.messages.empty());
    // The view keeps its scale when the rows are prepared again.
    EXPECT_EQ(state.SimulationData.ScaleFactor, float(state.collection().ScaleFactor));
    rows[1].aPosx = "P+7000";
    EXPECT_FALSE(AcceptDrag(state, rows));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(sink.messages[0].text, "Earth and Moon are too close.\rIncrease distance or decrease radius.");
}

TEST_F(ViewDragTest, ThePreviewPreparesTheRowsWithTheViewsScale)
{
    const std::vector<TCelObjData> rows = earthAndMoon();
    prepareAt(rows, 0);
    ASSERT_EQ(state.SimulationData.ScaleFactor, 0.0f);  // the view's scale was computed, not set
    const PreviewRequest request = PreviewRequestFor(state, rows, newControls(), 1);
    EXPECT_EQ(request.setup.ScaleFactor, float(state.collection().ScaleFactor));
    EXPECT_EQ(request.input.bodies, rows);
    EXPECT_EQ(request.draggedBody, 1u);
    EXPECT_EQ(request.input.viewportWidth, 800.0f);
}
