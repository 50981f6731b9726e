#include "RenderFixture.h"

#include "render/DrawtoScreen.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr QRgb Orange = 0xFFFF8020u;

class MarksAndNamesTest : public RenderFixture {
protected:
    // 400 pixels span Scale metres; the origin is at (200, 150).
    static double metres(double pixels) { return pixels * Scale / 400; }
    void draw()
    {
        SetPrevScreenPositions(camera, collection(), *viewport);
        DrawBodies(camera, collection(), *viewport);
    }
    const BodyImage &image(size_t i) const { return viewport->BodyImages[i]; }
    // A periodic moment as the run loop has it: the body moved, the marks noted and drawn.
    void markAt(TMYPoint3D position)
    {
        moveBody(0, position);
        draw();
        collection().StoreMarks();
        DrawIntermediatePositions(collection(), *viewport);
    }
    void turnTo(int degrees)
    {
        camera.setAngle(float(degrees * std::numbers::pi / 180));
        SetPrevScreenPositions(camera, collection(), *viewport);
        RedrawViewport(camera, collection(), *viewport);
    }
    QPointF onScreen(TMYPoint3D P)
    {
        const TPointF p = camera.RealPosToScreenPos(P, float(Scale), 400, 300, collection().OrFrac);
        return {p.X, p.Y};
    }
    QRgb pixelAt(QPointF p) { return pixel(int(p.x()), int(p.y())); }
};

} // namespace

// A planet drawn 800 times its size hides its moon; with names each is its true size, 4 pixels at least.
TEST_F(MarksAndNamesTest, WithNamesABodyIsItsTrueSizeAndNeverBelowFourPixels)
{
    const struct {
        double truePixels;
        float imageScale;
        float drawn;
        float drawnWithout;
    } cases[] = {{0.05, 800.0f, 4.0f, 40.0f}, {2.0, 1.0f, 4.0f, 6.0f}, {5.5, 1.0f, 5.5f, 6.0f}, {12.0, 3.0f, 12.0f, 36.0f}};
    for (const auto &c : cases) {
        collection().AllCelObj.clear();
        addBody("B", Orange, {metres(50), 0, 0}, float(metres(c.truePixels) / 2), c.imageScale);
        viewport->ShowNames = false;
        draw();
        EXPECT_NEAR(image(0).Width, c.drawnWithout, 1e-3) << c.truePixels;
        EXPECT_NEAR(DrawnRadius(collection().AllCelObj[0], *viewport), metres(c.truePixels) / 2 * c.imageScale, 1);
        viewport->ShowNames = true;
        draw();
        EXPECT_NEAR(image(0).Width, c.drawn, 1e-3) << c.truePixels;
        EXPECT_NEAR(DrawnRadius(collection().AllCelObj[0], *viewport), metres(c.truePixels) / 2, 1);
    }
}

// The name stands right of the body in its hue, lightened where the colour would not read on black.
TEST_F(MarksAndNamesTest, NamesStandBesideTheBodiesReadableOnTheGround)
{
    addBody("Earth", 0xFF0000FFu, {0, 0, 0}, float(metres(10) / 2));
    viewport->ShowNames = true;
    draw();
    const QImage named = viewport->ComposeView();
    viewport->ShowNames = false;
    const QImage plain = viewport->ComposeView();
    QRect changed;
    QColor lightest(Qt::black);
    for (int y = 0; y < named.height(); ++y)
        for (int x = 0; x < named.width(); ++x)
            if (named.pixel(x, y) != plain.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                if (QColor::fromRgba(named.pixel(x, y)).lightnessF() > lightest.lightnessF())
                    lightest = QColor::fromRgba(named.pixel(x, y));
            }
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GE(changed.left(), 205);  // right of the 10-pixel body centred at x = 200
    EXPECT_LE(changed.top(), 150);
    EXPECT_GE(changed.bottom(), 150);
    EXPECT_GT(changed.width(), 20);  // five letters
    // Pure blue on black falls short of 4.5:1; the letters are a lighter blue.
    EXPECT_GT(lightest.lightnessF(), QColor(0xFF0000FFu).lightnessF());
    EXPECT_EQ(lightest.hue(), 240);
}

// Marks as dots are drawn again in their stored places after the view turns; stamped pictures are not.
TEST_F(MarksAndNamesTest, DotsComeBackAfterAViewChangeAndStampsDoNot)
{
    collection().Options.ShowTrails = false;
    addBody("B", Orange, {0, 0, 0}, float(metres(3)));
    for (bool dots : {true, false}) {
        viewport->MarksAsDots = dots;
        collection().AllCelObj[0].MarkPositions.Clear();
        viewport->SetBackground(false);
        const TMYPoint3D first{metres(60), metres(40), 0}, second{metres(-80), metres(-20), 0};
        markAt(first);
        markAt(second);
        moveBody(0, {metres(150), 0, 0});
        EXPECT_NE(pixelAt(onScreen(first)), 0xFF000000u) << dots;  // a dot, or the stamped disc
        EXPECT_EQ(pixelAt(onScreen(first)) == Orange, dots);
        turnTo(40);
        EXPECT_EQ(pixelAt(onScreen(first)) == Orange, dots);
        EXPECT_EQ(pixelAt(onScreen(second)) == Orange, dots);
        turnTo(0);
    }
}

TEST_F(MarksAndNamesTest, ClearingTrailsForgetsTrailsAndMarksButNotWhereTheBodiesAre)
{
    collection().Options.ShowTrails = true;
    viewport->MarksAsDots = true;
    addBody("B", Orange, {0, 0, 0}, float(metres(3)));
    markAt({metres(60), 0, 0});
    for (int k = 61; k < 100; ++k)
        moveBody(0, {metres(k), 0, 0});
    collection().Time = 1234.0;
    RedrawViewport(camera, collection(), *viewport);
    ASSERT_EQ(pixel(230, 150), Orange);

    collection().ClearTrails();
    RedrawViewport(camera, collection(), *viewport);
    EXPECT_EQ(pixel(230, 150), 0xFF000000u);
    EXPECT_EQ(pixel(260, 150), 0xFF000000u);
    const TCelObj2D &body = collection().AllCelObj[0];
    EXPECT_EQ(body.PositionStorage.NrItems, 1);
    EXPECT_EQ(body.PositionStorage.Newest(0).X, metres(99));
    EXPECT_EQ(body.MarkPositions.NrItems, 0);
    EXPECT_EQ(collection().Time, 1234.0);
}
