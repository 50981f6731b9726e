#include "AppFixture.h"

#include "app/simulation/MouseCamera.h"
#include "app/simulation/SimulationControls.h"
#include "app/window/ReadoutPlacement.h"

TEST(WheelNotches, WholeNotchesEachWayAndSmallStepsAddUp)
{
    WheelNotches wheel;
    EXPECT_EQ(wheel.take(120), 1);
    EXPECT_EQ(wheel.take(-240), -2);
    EXPECT_EQ(wheel.take(40), 0);
    EXPECT_EQ(wheel.take(40), 0);
    EXPECT_EQ(wheel.take(40), 1);
    EXPECT_EQ(wheel.take(-60), 0);
    wheel.reset();
    EXPECT_EQ(wheel.take(-60), 0);
    EXPECT_EQ(wheel.take(-60), -1);
}

TEST(AngleForDrag, UpTiltsThePlaneAwayWithinTheBox)
{
    EXPECT_EQ(AngleForDrag(30, -20), 40);
    EXPECT_EQ(AngleForDrag(30, 20), 20);
    EXPECT_EQ(AngleForDrag(30, 3), 29);  // 28.5 rounds away from zero
    EXPECT_EQ(AngleForDrag(10, 100), 0);
    EXPECT_EQ(AngleForDrag(80, -400), 90);
}

using MouseCameraTest = AppStateTest;

// The mouse moves the world with it, by the same road as the pan arrows: the set-up follows.
TEST_F(MouseCameraTest, PanningByTheMouseMovesTheOriginWithIt)
{
    PanByPixels(state, {40, -30});
    EXPECT_EQ(state.collection().OrFrac, (TPointF{0.5f, 0.5f}));  // no simulation: nothing moves
    ASSERT_TRUE(prepare(sunAndEarth()));
    PanByPixels(state, {40, -30});
    EXPECT_FLOAT_EQ(state.collection().OrFrac.X, 0.55f);
    EXPECT_FLOAT_EQ(state.collection().OrFrac.Y, 0.45f);
    EXPECT_EQ(state.SimulationData.OrFrac, state.collection().OrFrac);
    Pan(state, PanDirection::Right);
    EXPECT_FLOAT_EQ(state.collection().OrFrac.X, 0.5f);
}

TEST(KeepInside, APanelStaysWhollyInsideTheView)
{
    const QRect view(0, 0, 800, 600);
    EXPECT_EQ(KeepInside({100, 50}, {230, 200}, view), QPoint(100, 50));
    EXPECT_EQ(KeepInside({700, 50}, {230, 200}, view), QPoint(570, 50));
    EXPECT_EQ(KeepInside({-40, 550}, {230, 200}, view), QPoint(0, 400));
    EXPECT_EQ(KeepInside({300, 300}, {900, 700}, view), QPoint(0, 0));  // larger than the view
    EXPECT_EQ(KeepInside({10, 10}, {230, 200}, QRect(25, 0, 775, 600)), QPoint(25, 10));
}
