#include "AxisLabelPrinting.h"

#include "core/ColourContrast.h"
#include "core/GraphRecording.h"
#include "graphs/GraphsRect.h"
#include "graphs/MyCharts.h"

#include <QImage>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Yellow = 0xFFFFFF00;
constexpr uint32_t SunLine = 0xFF949400;  // yellow darkened in its hue to 3:1 against the cornsilk ground
constexpr uint32_t Blue = 0xFF0000FF;
constexpr uint32_t Red = 0xFFFF0000;

struct BodyLook {
    std::string name;
    uint32_t colour;
};

QStringList descriptionsOf(const TMyChart *chart)
{
    QStringList texts;
    for (const TMySeries *series : chart->mySeries())
        texts.append(series->Description);
    return texts;
}

std::vector<QRgb> coloursOf(const TMyChart *chart)
{
    std::vector<QRgb> colours;
    for (const TMySeries *series : chart->mySeries())
        colours.push_back(series->pen().color().rgba());
    return colours;
}

// The Graphs area of a 1000 x 700 tab, shown off screen, with charts for the given bodies.
class GraphsRectTest : public testing::Test {
protected:
    void SetUp() override
    {
        graphs.setAttribute(Qt::WA_DontShowOnScreen);
        graphs.resize(1000, 700);
        graphs.show();
    }

    // Times count in seconds, as "Time in Seconds" (on for a new simulation) has them, unless a test says.
    void create(const std::vector<BodyLook> &bodies)
    {
        c.Options.TimeFormatSeconds = true;
        c.AllCelObj.clear();
        for (size_t i = 0; i < bodies.size(); ++i) {
            TCelObj2D &body = c.AllCelObj.emplace_back(bodies[i].name, bodies[i].colour);
            body.Mass = 1e20f;
            body.PrevPos = body.NewPos = {1e9 * static_cast<double>(i), 0, 0};
        }
        graphs.CreateCharts(c);
    }

    // Records ticks of dt seconds in which body 0 moves at the given speeds, the others at half of them.
    void record(const std::vector<double> &speeds, double dt = 100)
    {
        for (double s : speeds) {
            c.Time += dt;
            for (TCelObj2D &body : c.AllCelObj)
                body.v = {&body == &c.AllCelObj[0] ? s : s / 2, 0, 0};
            SaveAxisData(c);
        }
    }

    TCelObjCollection c;
    GraphsRect graphs{NumberLocale::point()};
};

} // namespace

TEST(ChartPlaces, FourEqualChartsEightPixelsApart)
{
    const auto places = ChartPlaces({1000, 700});
    EXPECT_EQ(places[0], QRect(8, 8, 488, 338));     // speed
    EXPECT_EQ(places[1], QRect(504, 8, 488, 338));   // distance
    EXPECT_EQ(places[2], QRect(8, 354, 488, 338));   // acceleration
    EXPECT_EQ(places[3], QRect(504, 354, 488, 338)); // energy
}

TEST_F(GraphsRectTest, TwoBodiesGetOneDistanceAndFourEnergyLines)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    EXPECT_EQ(descriptionsOf(graphs.speedChart()), (QStringList{"Sun", "Earth"}));
    EXPECT_EQ(descriptionsOf(graphs.accelerationChart()), (QStringList{"Sun", "Earth"}));
    EXPECT_EQ(descriptionsOf(graphs.distanceChart()), (QStringList{"Sun - Earth"}));
    EXPECT_EQ(coloursOf(graphs.distanceChart()), (std::vector<QRgb>{SunLine}));
    EXPECT_EQ(descriptionsOf(graphs.energyChart()), (QStringList{"Sun", "Earth", "Potential energy", "Total energy"}));
    EXPECT_EQ(coloursOf(graphs.energyChart()), (std::vector<QRgb>{SunLine, Blue, 0xFF000000, 0xFF008000}));
    EXPECT_EQ(graphs.speedChart()->TitleText, "Speed");
    EXPECT_EQ(graphs.energyChart()->LeftAxisText, "Energy (J)");
    EXPECT_EQ(graphs.accelerationChart()->BottomAxisText, "Time (s)");
    EXPECT_EQ(graphs.distanceChart()->TitleColor, QColor(0, 0, 255));
    EXPECT_EQ(graphs.speedChart()->mySeries().at(1)->pen().widthF(), 2.0);
}

TEST_F(GraphsRectTest, ThreeBodiesGetTheDistancesInPairOrderWithNoColourTwice)
{
    create({{"Sun", Yellow}, {"Earth", Blue}, {"Moon", Red}});
    EXPECT_EQ(descriptionsOf(graphs.distanceChart()), (QStringList{"Sun - Earth", "Sun - Moon", "Earth - Moon"}));
    EXPECT_EQ(coloursOf(graphs.distanceChart()), (std::vector<QRgb>{SunLine, Red, Blue}));
    EXPECT_EQ(graphs.energyChart()->mySeries().size(), 5);
    EXPECT_EQ(c.AxisDataDist23.L, GraphSeriesCapacity);
}

TEST_F(GraphsRectTest, ASingleBodyHasAnEmptyDistanceChart)
{
    create({{"Probe", Red}});
    record({1, 2, 3});
    graphs.DrawAllGraphs(c);
    EXPECT_TRUE(graphs.distanceChart()->mySeries().isEmpty());
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->count(), 3);
    EXPECT_EQ(graphs.energyChart()->mySeries().at(1)->count(), 3);
}

// The charts show what was recorded when the run stopped, not what the run records afterwards.
TEST_F(GraphsRectTest, ChartsChangeOnlyWhenDrawnAgain)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({10, 20});
    graphs.DrawAllGraphs(c);
    record({30, 40, 50});
    graphs.repaintCharts();
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->count(), 2);
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->count(), 5);
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->at(4), QPointF(500, 50));
    EXPECT_EQ(graphs.distanceChart()->mySeries().at(0)->at(4), QPointF(500, 1e6));
}

TEST_F(GraphsRectTest, AxesFitTheDataWithTheZeroLineInView)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({100, 250, 180});
    graphs.DrawAllGraphs(c);

    const TMyChart *speed = graphs.speedChart();
    EXPECT_DOUBLE_EQ(speed->leftRange().minimum, -30);
    EXPECT_DOUBLE_EQ(speed->leftRange().maximum, 300);
    EXPECT_DOUBLE_EQ(speed->leftIncrement(), 50);
    const auto *leftAxis = static_cast<QValueAxis *>(speed->chart()->axes(Qt::Vertical).at(0));
    EXPECT_DOUBLE_EQ(leftAxis->min(), -30);
    EXPECT_DOUBLE_EQ(leftAxis->tickInterval(), 50);
    EXPECT_DOUBLE_EQ(speed->timeRange().minimum, 100);
    EXPECT_DOUBLE_EQ(speed->timeRange().maximum, 300);

    // The potential energy is negative: the energy axis runs from 1.2 x its lowest to 1.2 x the highest.
    const TMyChart *energy = graphs.energyChart();
    EXPECT_DOUBLE_EQ(energy->leftRange().minimum, 1.2 * c.AxisDataPotEnergy.ArrayOfData[0]);
    EXPECT_DOUBLE_EQ(energy->leftRange().maximum, 1.2 * c.AxisDataTotalEnergy.ArrayOfData[1]);
}

// Without "Time in Seconds" the time axis counts days, and years once the recording spans two of them; the
// values along it are the recorded times in that unit.
TEST_F(GraphsRectTest, WithoutSecondsTheTimeAxisCountsDaysOrYears)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    c.Options.TimeFormatSeconds = false;
    record({10, 20}, 86400 * 300);
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.speedChart()->BottomAxisText, "Time (days)");
    EXPECT_EQ(graphs.energyChart()->BottomAxisText, "Time (days)");
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->at(1), QPointF(600, 20));
    EXPECT_DOUBLE_EQ(graphs.speedChart()->timeRange().maximum, 600);

    record({30}, 86400 * 300);
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.distanceChart()->BottomAxisText, "Time (years)");
    EXPECT_NEAR(graphs.speedChart()->mySeries().at(0)->at(2).x(), 900 / 365.25, 1e-12);

    c.Options.TimeFormatSeconds = true;
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.accelerationChart()->BottomAxisText, "Time (s)");
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->at(2).x(), 900 * 86400.0);
}

TEST_F(GraphsRectTest, SpeedsAndTimesAboveAMillionTurnToPowersOfTen)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({1e5, 2e5});
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.speedChart()->leftLabelForm(), LabelForm::Plain);
    EXPECT_EQ(graphs.speedChart()->leftLabels().back(), (AxisLabel{"200,000", ""}));

    record({3e6}, 2e6);
    graphs.DrawAllGraphs(c);
    const TMyChart *speed = graphs.speedChart();
    EXPECT_EQ(speed->leftLabelForm(), LabelForm::PowerOfTen);
    EXPECT_EQ(speed->timeLabelForm(), LabelForm::PowerOfTen);
    // -3.6e5 to 3.6e6 in steps of 1e6; the zero label reads 0.
    EXPECT_EQ(speed->leftLabels(), (std::vector<AxisLabel>{{"0", ""}, {"1x10", "6"}, {"2x10", "6"}, {"3x10", "6"}}));
    // 100 s to 2,000,200 s in steps of 5e5: no label at the origin.
    EXPECT_EQ(speed->timeLabels().front(), (AxisLabel{"5x10", "5"}));
    EXPECT_EQ(speed->timeLabels().size(), 4u);
}

TEST_F(GraphsRectTest, ChartsFollowTheAreasSize)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    EXPECT_EQ(graphs.energyChart()->geometry(), ChartPlaces({1000, 700})[3]);
    graphs.resize(1400, 900);
    EXPECT_EQ(graphs.energyChart()->geometry(), ChartPlaces({1400, 900})[3]);
    EXPECT_EQ(graphs.distanceChart()->geometry(), ChartPlaces({1400, 900})[1]);
}

TEST_F(GraphsRectTest, RecreatingTheChartsStartsThemAndTheSeriesEmpty)
{
    create({{"Sun", Yellow}, {"Earth", Blue}, {"Moon", Red}});
    record({1, 2});
    graphs.DrawAllGraphs(c);
    create({{"Sun", Yellow}, {"Earth", Blue}});
    EXPECT_EQ(graphs.distanceChart()->mySeries().size(), 1);
    EXPECT_EQ(graphs.speedChart()->mySeries().at(0)->count(), 0);
    EXPECT_EQ(c.AxisDataTime.NrItems, 0);
    EXPECT_EQ(c.AxisDataDist13.L, 0);
    // Charts built for other bodies are not filled from these.
    c.AllCelObj.emplace_back("Moon", Red);
    graphs.DrawAllGraphs(c);
    EXPECT_EQ(graphs.speedChart()->mySeries().size(), 2);
}

// The legend stands in the plot's upper left: the first entry's line, 3 pixels wide, in the series' colour.
TEST_F(GraphsRectTest, DrawsItsOwnLegendAndTheTimeAxisOnTheZeroLine)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({100, 250, 180});
    graphs.DrawAllGraphs(c);
    const QImage picture = graphs.picture();
    ASSERT_EQ(picture.size(), QSize(1000, 700));

    const TMyChart *speed = graphs.speedChart();
    const QPoint origin = speed->geometry().topLeft();
    const QRectF plot = speed->chart()->plotArea();
    const QPoint sunEntry = origin + QPointF(plot.left() + 30 + 30, plot.top() + 20 + 15).toPoint();
    int sunRows = 0;
    for (int dy = -3; dy <= 3; ++dy)
        sunRows += picture.pixel(sunEntry + QPoint(0, dy)) == SunLine;
    EXPECT_EQ(sunRows, 3);

    // The zero line lies a eleventh of the plot's height above its bottom (-30 to 300).
    const int zeroY = qRound(plot.bottom() - plot.height() * 30 / 330);
    const int x = origin.x() + qRound(plot.left() + plot.width() * 0.75);
    int blackRows = 0;
    for (int y = origin.y() + zeroY - 1; y <= origin.y() + zeroY + 1; ++y)
        blackRows += picture.pixel(x, y) == QColor(Qt::black).rgb();
    EXPECT_EQ(blackRows, 1);
    EXPECT_EQ(picture.pixel(origin + QPoint(30, 3 * plot.height() / 4)), QColor(0xFF, 0xF8, 0xDC).rgb());
}

// Lines in a body's light colour would vanish on the cornsilk ground: each line (and so its legend entry) is
// drawn opaque, in a shade of the body's hue with at least 3:1 contrast against the ground; a colour that
// stands out already is kept.
TEST_F(GraphsRectTest, LightBodyColoursAreDarkenedInTheirHueUntilTheLinesStandOut)
{
    const uint32_t moonCyan = 0xFFBBFFFF, neptune = 0x00A3F30C, white = 0xFFFFFFFF;
    create({{"Sun", Yellow}, {"Moon", moonCyan}, {"Sirius B", white}});
    const std::vector<QRgb> lines = coloursOf(graphs.speedChart());
    ASSERT_EQ(lines.size(), 3u);
    const uint32_t cornsilk = 0xFFFFF8DC;
    const uint32_t bodies[] = {Yellow, moonCyan, white};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(ContrastRatio(lines[i], cornsilk), 3.0);
        EXPECT_EQ(qAlpha(lines[i]), 255);
        EXPECT_LT(RelativeLuminance(lines[i]), RelativeLuminance(bodies[i]));
        EXPECT_NEAR(QColor::fromRgba(lines[i]).hslHue(), QColor::fromRgba(bodies[i]).hslHue(), 2);
    }
    EXPECT_EQ(QColor::fromRgba(lines[2]).hslSaturation(), 0) << "white becomes a grey";
    EXPECT_EQ(coloursOf(graphs.distanceChart()), (std::vector<QRgb>{lines[0], lines[2], lines[1]}));

    create({{"Earth", Blue}, {"Neptune", neptune}});
    const std::vector<QRgb> others = coloursOf(graphs.speedChart());
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0], Blue) << "a colour that stands out is kept";
    EXPECT_EQ(qAlpha(others[1]), 255) << "Neptune's transparent preset colour is drawn opaque";
    EXPECT_GE(ContrastRatio(others[1], cornsilk), 3.0);
    EXPECT_NEAR(QColor::fromRgba(others[1]).hslHue(), QColor::fromRgba(neptune).hslHue(), 2);
}

// A large negative energy lifts the zero line, and with it the time axis's labels and title, to the plot's
// top, where the legend stands: the legend moves below them.
TEST_F(GraphsRectTest, TheLegendNeverCoversTheTimeAxisLabels)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({1, 1, 1});
    graphs.DrawAllGraphs(c);
    const TMyChart *energy = graphs.energyChart();
    ASSERT_LT(energy->leftRange().minimum, -10 * energy->leftRange().maximum);
    const QRectF plot = energy->chart()->plotArea();
    const AxisRange range = energy->leftRange();
    const double zero = plot.bottom() - (0 - range.minimum) / (range.maximum - range.minimum) * plot.height();
    ASSERT_LT(zero, plot.top() + 40) << "the zero line runs through the legend's own place";
    // The labels hang from 3 pixels below the zero line, the title from 20 below it, in 12-pixel letters.
    const QRectF legend = energy->legendArea(4);
    EXPECT_GE(legend.top(), zero + 20 + 12);
    EXPECT_LE(legend.bottom(), plot.bottom());

    // With the zero line low, the legend keeps its place in the plot's upper left.
    const QRectF speedLegend = graphs.speedChart()->legendArea(2);
    const QRectF speedPlot = graphs.speedChart()->chart()->plotArea();
    EXPECT_EQ(speedLegend.top(), speedPlot.top() + 23);
    EXPECT_EQ(speedLegend.left(), speedPlot.left() + 26);
}

// The main window may build the charts before the tab was ever laid out.
TEST(GraphsRect, ChartsBuiltBeforeTheAreaHasASizeDrawOnceItHasOne)
{
    TCelObjCollection c;
    c.AllCelObj.emplace_back("Sun", Yellow).Mass = 1e30f;
    c.AllCelObj.emplace_back("Earth", Blue).NewPos = {1.5e11, 0, 0};
    GraphsRect graphs(NumberLocale::point());
    graphs.resize(0, 0);
    graphs.CreateCharts(c);
    for (int tick = 1; tick <= 3000; ++tick) {
        c.Time = tick;
        SaveAxisData(c);
    }
    graphs.DrawAllGraphs(c);
    graphs.setAttribute(Qt::WA_DontShowOnScreen);
    graphs.resize(800, 600);
    graphs.show();
    EXPECT_EQ(graphs.energyChart()->geometry(), ChartPlaces({800, 600})[3]);
    // Thinned for the plot it now has: no more than two points per pixel column.
    const QRectF plot = graphs.energyChart()->chart()->plotArea();
    EXPECT_GT(plot.width(), 100);
    EXPECT_LE(graphs.energyChart()->mySeries().at(2)->count(), 2 * std::ceil(plot.width()));
    EXPECT_EQ(graphs.picture().size(), QSize(800, 600));
}

// A pixel of a grid line: light grey, or light grey blended with the ground where the line falls between
// two pixel rows; the ground itself, the lines and the labels are not.
bool isGridGrey(QRgb pixel)
{
    const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return spread < 25 && qRed(pixel) >= 0xC0 && qRed(pixel) < 0xF8;
}

// The horizontal grid lines a chart shows in the right half of its plot: short runs of grey pixels down a
// column, in the column that shows most (a column on a vertical grid line is grey all along).
int horizontalGridLines(const QImage &picture, const TMyChart &chart)
{
    const QRectF plot = chart.chart()->plotArea();
    const QPoint origin = chart.geometry().topLeft();
    int most = 0;
    for (double across : {0.6, 0.7, 0.8, 0.9}) {
        const int x = origin.x() + qRound(plot.left() + plot.width() * across);
        int lines = 0;
        int run = 0;
        for (int y = origin.y() + qCeil(plot.top()); y <= origin.y() + qFloor(plot.bottom()); ++y) {
            if (isGridGrey(picture.pixel(x, y))) {
                ++run;
                continue;
            }
            lines += run > 0 && run <= 3;
            run = 0;
        }
        most = std::max(most, lines);
    }
    return most;
}

// A window made larger lays the charts out anew: the grid spans the new plot, not the old one's corner.
TEST_F(GraphsRectTest, TheGridFollowsTheChartsWhenTheAreaGrows)
{
    create({{"Sun", Yellow}, {"Earth", Blue}});
    record({100, 250, 180});
    graphs.DrawAllGraphs(c);
    ASSERT_GE(horizontalGridLines(graphs.picture(), *graphs.speedChart()), 4);
    graphs.resize(1600, 900);
    EXPECT_GE(horizontalGridLines(graphs.picture(), *graphs.speedChart()), 4);
}
