#pragma once

#include "core/NumberLocale.h"
#include "core/TAxisData.h"
#include "graphs/ChartAxes.h"

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QLineSeries>
#include <QList>
#include <QSize>
#include <QString>

#include <vector>

class QValueAxis;
class TMyChart;

// One line of a chart, with the text the legend shows for it.
class TMySeries : public QLineSeries {
public:
    // A line of pen width 2 in Col, added to aParent, which owns it. Drawn opaque, and darkened in the same
    // hue where Col is too light to stand out from the chart's ground (a yellow Sun, a white star): a line
    // and its legend entry have at least 3:1 contrast against it.
    TMySeries(TMyChart *aParent, const QColor &Col);

    QString Description;
};

// The samples one series of a chart shows: Y against X, as many as both hold.
struct SeriesSamples {
    const TAxisData *X = nullptr;
    const TAxisData *Y = nullptr;
};

// A chart of the Graphs tab: the chart component with the program's look (cornsilk ground, a raised and
// a lowered bevel, a blue title), no mouse interaction, and drawn over it by the program the vertical
// axis with its labels, the time axis along the zero line and the legend in the plot's upper left.
// Owned by its parent widget; it owns its series.
class TMyChart : public QChartView {
public:
    explicit TMyChart(QWidget *aParent, NumberLocale locale = NumberLocale::point());

    // The size of every chart's text against the normal one; a chart takes a new one when the application's
    // font changes.
    static void setTextScale(double scale);

    QFont TextFont;  // legend font, 14 pixels, black
    QString TitleText;
    QColor TitleColor{Qt::black};
    QString LeftAxisText;
    QString BottomAxisText;

    // Lays the chart out for its title and axis texts; called once after they are set.
    void Initialize();

    QList<TMySeries *> mySeries() const;
    // Shows samples[i] in series i, replacing what they showed, and fits both axes to the values (see
    // ChartAxes.h); the times are shown in units of secondsPerTimeUnit seconds. Reads the arrays once, so call
    // it only while nothing records into them.
    void DrawGraphs(const std::vector<SeriesSamples> &samples, double secondsPerTimeUnit = 1.0);

    AxisRange leftRange() const { return m_left.range; }
    AxisRange timeRange() const { return m_time.range; }
    double leftIncrement() const { return m_left.increment; }
    LabelForm leftLabelForm() const { return m_left.form; }
    LabelForm timeLabelForm() const { return m_time.form; }
    // The labels as drawn, from the lowest value up; the time axis's origin has none.
    std::vector<AxisLabel> leftLabels() const;
    std::vector<AxisLabel> timeLabels() const;

    // The legend of the first NrEntries series: a line in the series' colour and its description, one
    // entry per text line from the upper left corner of the plot.
    void DrawExplanation(QPainter &painter, int NrEntries) const;
    // Where that legend stands: the plot's upper left, or below the time axis's labels and title when the
    // zero line brings them into that place.
    QRectF legendArea(int NrEntries) const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    struct Axis {
        QValueAxis *component = nullptr;
        AxisRange range;
        double increment = 0.2;
        LabelForm form = LabelForm::Plain;
    };
    void applyTextScale();
    void fitAxis(Axis &axis, const AxisRange &range);
    void fitAxes(const DataExtremes &times, const DataExtremes &values);
    void showLines();
    QSize plotPixels() const;
    void placePlotArea();
    double yPixel(double value) const;
    double xPixel(double time) const;
    void drawBevel(QPainter &painter) const;
    void drawTitles(QPainter &painter) const;
    void drawLeftAxis(QPainter &painter) const;
    void drawTimeAxis(QPainter &painter) const;

    static double s_textScale;
    NumberLocale m_locale;
    QFont m_titleFont;
    QFont m_labelFont;
    Axis m_left;
    Axis m_time;
    std::vector<QList<QPointF>> m_points;  // all samples of each series, thinned to the plot's pixels when shown
    QSize m_shownPixels;  // the plot's size in pixels the lines were thinned for
};
