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

// A panel over the view goes where it is wanted if that is clear, else to the nearest clear place inside the
// view, else nowhere. The taken panels are a control panel wider than a small view and a pan gadget below.
TEST(ClearPlace, APanelGoesToTheNearestPlaceInsideTheViewThatCoversNoOther)
{
    const QRect view(0, 0, 800, 600);
    const QRect small(25, 0, 175, 130);  // a 200 px page less the drawer strip
    const std::vector<QRect> panels{QRect(20, 20, 300, 60), QRect(125, 100, 90, 90)};
    struct Case {
        QPoint wanted;
        QSize panel;
        QRect area;
        std::vector<QRect> taken;
        std::optional<QPoint> expected;
    };
    const Case cases[] = {
        {{100, 50}, {230, 200}, view, {}, QPoint(100, 50)},
        {{700, 50}, {230, 200}, view, {}, QPoint(570, 50)},                // kept inside
        {{-40, 550}, {230, 200}, view, {}, QPoint(0, 400)},
        {{10, 10}, {230, 200}, QRect(25, 0, 775, 600), {}, QPoint(25, 10)},  // right of the strip
        {{300, 300}, {900, 700}, view, {}, std::nullopt},                  // larger than the view
        {{100, 30}, {100, 40}, view, {panels[0]}, QPoint(100, 80)},        // just below the panel it would cover
        {{500, 10}, {230, 40}, view, {panels[0]}, QPoint(500, 10)},        // clear where it is
        {{40, 10}, {130, 30}, small, panels, std::nullopt},                // no gap high or wide enough
        {{40, 10}, {130, 20}, small, panels, QPoint(40, 0)},               // folded, it fits above them
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClearPlace(c.wanted, c.panel, c.area, c.taken), c.expected)
            << c.wanted.x() << "," << c.wanted.y() << " " << c.panel.width() << "x" << c.panel.height();
}
