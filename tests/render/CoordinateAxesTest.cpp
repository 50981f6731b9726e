#include "RenderFixture.h"

#include "render/CoordinateAxes.h"
#include "render/DrawtoScreen.h"

#include <algorithm>
#include <numbers>

namespace {

class CoordinateAxesTest : public RenderFixture {
protected:
    void drawAxes() { DrawAxes(camera, collection(), *viewport, NumberLocale::point()); }
    int grey(int x, int y)
    {
        const QRgb p = pixel(x, y);
        EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
        return qRed(p);
    }
    // Whether any pixel of the rectangle differs from the background.
    bool somethingIn(QRect rect, QRgb background)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (pixel(x, y) != background)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(CoordinateAxesTest, BlackOnWhiteAndWhiteOnBlack)
{
    viewport->WhiteBackground = true;
    viewport->SetBackground(false);
    drawAxes();
    // The axes at opacity 0.8, the other grid lines at 0.4.
    EXPECT_NEAR(grey(330, 150), 51, 1);
    EXPECT_NEAR(grey(200, 280), 51, 1);
    EXPECT_EQ(pixel(220, 260), 0xFFFFFFFFu);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_TRUE(qRed(pixel(x, y)) == qGreen(pixel(x, y)) && qGreen(pixel(x, y)) == qBlue(pixel(x, y)));

    viewport->WhiteBackground = false;
    viewport->SetBackground(false);
    drawAxes();
    EXPECT_NEAR(grey(330, 150), 204, 1);
}

TEST_F(CoordinateAxesTest, GridLinesEveryTickWeakerThanTheAxes)
{
    drawAxes();
    // ScaleFactor 1e9 m: tick 1e8 m = 40 pixels; lines at x = 200 +- 40 k.
    EXPECT_NEAR(grey(240, 220), 102, 1);
    EXPECT_NEAR(grey(280, 220), 102, 1);
    EXPECT_EQ(pixel(260, 220), 0xFF000000u);
}

TEST_F(CoordinateAxesTest, AxisNamesAndTickLabelsAreWritten)
{
    drawAxes();
    // "x / km" above the x-axis at the right edge, tick labels above the x-axis and left of the y-axis.
    EXPECT_TRUE(somethingIn(QRect(352, 125, 40, 18), 0xFF000000u));
    EXPECT_TRUE(somethingIn(QRect(265, 125, 30, 18), 0xFF000000u));   // at x = 280 (2e8 m: "200000")
    EXPECT_TRUE(somethingIn(QRect(160, 60, 38, 18), 0xFF000000u));    // at y = 70
    EXPECT_FALSE(somethingIn(QRect(290, 52, 25, 12), 0xFF000000u));   // between lines, no text
}

TEST_F(CoordinateAxesTest, EdgeOnViewAndMissingDistanceFinish)
{
    camera.setAngle(static_cast<float>(std::numbers::pi / 2));
    drawAxes();
    EXPECT_GT(grey(330, 150), 200);  // every line parallel to the x-axis lies on it
    viewport->SetBackground(false);
    camera.d = 0.0f;
    drawAxes();  // every point would sit at the eye: nothing is drawn, and it returns
    EXPECT_EQ(countPixelsNot(viewport->picture(), 0xFF000000u), 0);
}

TEST_F(CoordinateAxesTest, BackgroundTaskPaintsWhileTheUserInterfaceThreadDraws)
{
    collection().Options.ShowTrails = true;
    addBody("B", 0xFFFF8020u, {0, 0, 0});
    SetPrevScreenPositions(camera, collection(), *viewport);
    for (int k = 0; k < 30; ++k) {
        StartDrawAxes(camera, collection(), *viewport, NumberLocale::point());
        moveBody(0, {k * 1e7, 1e7, 0});
        DrawTrails(camera, collection(), *viewport);
        SetPrevScreenPositions(camera, collection(), *viewport);
        DrawBodies(camera, collection(), *viewport);
        if (k % 10 == 0)
            RedrawViewport(camera, collection(), *viewport);
        camera.setAngle(static_cast<float>(k * std::numbers::pi / 60));
    }
    viewport->waitForAxesTasks();
    EXPECT_NE(pixel(330, 150), 0xFF000000u);  // the x-axis of the tasks started after the last redraw
    StartDrawAxes(camera, collection(), *viewport, NumberLocale::point());
    viewport.reset();  // waits for the task still painting into it
}

namespace {

// An 800 x 600 view straight down, the origin centred, labels 40 x 16 pixels.
class AxesLayoutTest : public ::testing::Test {
protected:
    AxesView view(double scale, TPointF orFrac = {0.5f, 0.5f}, float W = 800, float H = 600, double degrees = 0)
    {
        AxesView v;
        v.camera.setAngle(static_cast<float>(degrees * std::numbers::pi / 180));
        v.camera.d = static_cast<float>(0.6 * scale);
        v.ScaleFactor = scale;
        v.OrFrac = orFrac;
        v.W = W;
        v.H = H;
        return v;
    }
    static std::vector<std::string> texts(const AxesLayout &layout)
    {
        std::vector<std::string> out;
        for (const auto &label : layout.labels)
            out.push_back(label.text);
        return out;
    }
    static const AxesLayout::Label *find(const AxesLayout &layout, const std::string &text, double left)
    {
        for (const auto &label : layout.labels)
            if (label.text == text && label.box.left() == left)
                return &label;
        return nullptr;
    }
};

} // namespace

TEST_F(AxesLayoutTest, TickFromTheNiceScaleAndLabelsInKilometres)
{
    const AxesLayout layout = LayOutAxes(view(4e11), 40, 16);
    EXPECT_EQ(layout.tick, 5e10);
    // Of the 17 lines each way only those in the picture: 9 parallel to the y-axis, 7 to the x-axis.
    EXPECT_EQ(layout.lines.size(), 9u + 7u);
    // Every second line is labelled, 100 pixels apart; those at the edges are left out.
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"-1E8", "1E8", "y / km", "x / km", "-1E8", "1E8"}));
    const auto *x = find(layout, "1E8", 600 - 20);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->box, QRectF(580, 300 - 16 - 5, 40, 16));
    EXPECT_EQ(x->alignment, Qt::AlignLeft | Qt::AlignVCenter);
    const auto *y = find(layout, "1E8", 400 - 40);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->box, QRectF(360, 100 - 8, 40, 16));
    EXPECT_EQ(y->alignment, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_NE(find(layout, "x / km", 750), nullptr);
    EXPECT_NE(find(layout, "y / km", 400 - 40 - 15), nullptr);
}

TEST_F(AxesLayoutTest, PanningAddsLinesOnBothSides)
{
    const AxesLayout layout = LayOutAxes(view(4e11, {0.8f, 0.5f}), 40, 16);
    EXPECT_EQ(layout.iMin, -11);
    EXPECT_EQ(layout.iMax, 11);
    EXPECT_EQ(layout.jMin, -8);
    EXPECT_EQ(layout.jMax, 8);
}

TEST_F(AxesLayoutTest, TickLabelsWithinFiftyPixelsOfTheEdgeAreLeftOut)
{
    // 1000 pixels for 1e12 m: the line i = -2 lies 200 pixels left of the origin.
    EXPECT_NE(find(LayOutAxes(view(1e12, {0.27f, 0.5f}, 1000), 40, 16), "-2E8", 50), nullptr);
    const AxesLayout cut = LayOutAxes(view(1e12, {0.269f, 0.5f}, 1000), 40, 16);
    EXPECT_EQ(find(cut, "-2E8", 49), nullptr);
    for (const auto &label : cut.labels)
        EXPECT_FALSE(label.text == "-2E8" && label.box.top() == 300 - 16 - 5);
}

TEST_F(AxesLayoutTest, EdgeOnTheLinesParallelToTheXAxisCollapseOntoIt)
{
    const AxesLayout layout = LayOutAxes(view(4e11, {0.5f, 0.5f}, 800, 600, 90), 40, 16);
    int onAxis = 0;
    for (const auto &line : layout.lines) {
        EXPECT_TRUE(std::isfinite(line.a.X) && std::isfinite(line.a.Y) && std::isfinite(line.b.X));
        onAxis += std::fabs(line.a.Y - 300) < 0.5 && std::fabs(line.b.Y - 300) < 0.5 ? 1 : 0;
    }
    // Every line lies on the axis: the 17 parallel to the y-axis, and the 13 parallel to the x-axis that
    // lie in front of the camera (those from -5 tick on lie behind it).
    EXPECT_EQ(layout.lines.size(), 17u + 13u);
    EXPECT_EQ(onAxis, 30);
    AxesView noDistance = view(4e11);
    noDistance.camera.d = 0;
    EXPECT_TRUE(LayOutAxes(noDistance, 40, 16).lines.empty());
}

namespace {

// A view origin panned far off (a file may say so): what the picture shows of the grid, 100 pixels a tick.
struct FarOrigin {
    TPointF orFrac;
    double degrees;
    size_t linesAlongY;  // parallel to the y-axis
    size_t linesAlongX;
};

class AxesFarOff : public AxesLayoutTest, public testing::WithParamInterface<FarOrigin> {};

} // namespace

// A view 4000 km wide, in singles exactly as the camera narrows it: a tick of 500 km is 100 pixels.
constexpr double ExactScale = 4e6;

TEST_P(AxesFarOff, OnlyTheLinesInThePictureInTheirPlaces)
{
    const FarOrigin far = GetParam();
    const AxesLayout layout = LayOutAxes(view(ExactScale, far.orFrac, 800, 600, far.degrees), 40, 16);
    std::vector<double> columns, rows;  // of the lines parallel to the y- and to the x-axis
    for (const auto &line : layout.lines) {
        for (TPointF p : {line.a, line.b}) {
            EXPECT_TRUE(p.X >= -1 && p.X <= 801 && p.Y >= -1 && p.Y <= 601) << p.X << ", " << p.Y;
        }
        if (line.a.X == line.b.X)
            columns.push_back(line.a.X);
        else
            rows.push_back(line.a.Y);
    }
    EXPECT_EQ(columns.size(), far.linesAlongY);
    EXPECT_EQ(rows.size(), far.linesAlongX);
    // Straight down, the lines keep a tick apart however far the origin lies.
    for (auto *places : {&columns, &rows}) {
        std::sort(places->begin(), places->end());
        for (size_t k = 1; far.degrees == 0 && k < places->size(); ++k)
            EXPECT_NEAR((*places)[k] - (*places)[k - 1], 100.0, 1e-3);
    }
    for (const auto &label : layout.labels)
        EXPECT_TRUE(label.box.intersects(QRectF(0, 0, 800, 600))) << label.text;
    // The x-axis's labels name the lines parallel to the y-axis: none without them.
    size_t xLabels = 0;
    for (const auto &label : layout.labels)
        xLabels += label.alignment == (Qt::AlignLeft | Qt::AlignVCenter) && label.text != "x / km" && label.text != "y / km";
    EXPECT_TRUE(far.linesAlongY > 0 || xLabels == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, AxesFarOff,
    testing::Values(FarOrigin{{2e4f, 0.5f}, 0, 9, 7},     // 16 million pixels to the right
                    FarOrigin{{1e7f, 0.5f}, 0, 9, 7},     // 8 billion: 48 s for one frame once
                    FarOrigin{{0.5f, 1e7f}, 0, 9, 7},
                    FarOrigin{{-1e7f, -1e7f}, 0, 9, 7},
                    // Tilted, the lines parallel to the y-axis run to a vanishing point 8 billion pixels
                    // away: in the picture they would lie closer than a pixel, so none is drawn. Of those
                    // parallel to the x-axis, the grid reaches the picture up to 2 ticks beyond the axis.
                    FarOrigin{{1e7f, 0.5f}, 30, 0, 5},
                    // Doubles cannot place a line within a pixel 1e30 view widths away: no grid.
                    FarOrigin{{1e30f, 0.5f}, 0, 0, 0},
                    FarOrigin{{0.5f, -1e30f}, 30, 0, 0}));

TEST_F(AxesLayoutTest, AFarOffOriginWritesTheLabelsThatFallInThePicture)
{
    const AxesLayout layout = LayOutAxes(view(ExactScale, {1e7f, 0.5f}), 40, 16);
    // The y-axis and its labels lie 8 billion pixels to the right; of the x-axis's, every second line's
    // 4E10 km out, 1000 km apart, at x = 0 ... 800.
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"x / km", "-4E10", "-4E10", "-4E10"}));
    // With ticks of a twelfth of the view the grid ends 8.3 million view widths out, short of the picture:
    // no line, and no axis name without its axis.
    const AxesLayout shortOf = LayOutAxes(view(6e6, {1e7f, 0.5f}), 40, 16);
    EXPECT_TRUE(shortOf.lines.empty());
    EXPECT_TRUE(shortOf.labels.empty());
}

TEST(AxesLabelBox, ALongerTextGrowsItsBoxAwayFromTheAxis)
{
    const QRectF box(100, 50, 30, 16);
    struct Case {
        bool endsAtYAxis;
        qreal textWidth;
        QRectF expected;
    } cases[] = {{true, 20, box}, {false, 30, box}, {true, 42, QRectF(88, 50, 42, 16)}, {false, 42, QRectF(94, 50, 42, 16)}};
    for (const Case &c : cases)
        EXPECT_EQ(LabelBoxFor({box, Qt::AlignLeft, "", c.endsAtYAxis}, c.textWidth), c.expected)
            << c.endsAtYAxis << " " << c.textWidth;
}

// Far from the origin the y labels ("-1.2E11") are longer than the "-5E11" their boxes are sized for: the
// whole text shows, ending at the y-axis, instead of being cut to "-1.2E1".
TEST_F(CoordinateAxesTest, AFarOffYLabelIsWrittenWholeEndingAtTheAxis)
{
    collection().ScaleFactor = 1e14;
    collection().OrFrac = {0.5f, -1.0f};
    camera.d = static_cast<float>(0.6 * 1e14);
    const QFontMetricsF metrics{QFont()};
    const int labelW = int(std::lround(metrics.horizontalAdvance(QStringLiteral("-5E11")) + 2));
    const int labelH = int(std::lround(metrics.height())) + 2;
    const AxesLayout layout = LayOutAxes(AxesViewOf(camera, collection(), *viewport, NumberLocale::point()), labelW, labelH);
    const auto label = std::find_if(layout.labels.begin(), layout.labels.end(), [](const auto &l) { return l.text == "-1.2E11"; });
    ASSERT_NE(label, layout.labels.end());
    ASSERT_TRUE(label->endsAtYAxis);
    drawAxes();
    // Left of the layout's box, where the cut text left nothing: the text's first characters. The grid
    // lines crossing the band (the label's own line, and one every 40 pixels from the axis at x = 200)
    // are left out.
    const QRect band = label->box.toAlignedRect();
    int written = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left() - 10; x < band.left(); ++x)
            written += qRed(pixel(100, y)) == 0 && (x < 159 || x > 161) && qRed(pixel(x, y)) > 100 ? 1 : 0;
    EXPECT_GT(written, 5);
}
