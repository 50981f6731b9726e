#include "graphs/MyCharts.h"

#include "core/ColourContrast.h"
#include "graphs/LineThinning.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor Cornsilk{0xFF, 0xF8, 0xDC};
const QColor GridColour{0xD3, 0xD3, 0xD3};
// WCAG's least contrast for graphics: what a line needs against the ground to be made out.
constexpr double MinLineContrast = 3.0;

QColor lineColourOn(const QColor &ground, const QColor &colour)
{
    const uint32_t opaque = colour.rgba() | 0xFF000000u;
    return QColor::fromRgba(ShadeForContrast(opaque, ground.rgba(), MinLineContrast));
}

// The points of one series, extending the extremes by its times and values.
QList<QPointF> pointsOf(const SeriesSamples &samples, DataExtremes &times, DataExtremes &values)
{
    const int n = std::min(samples.X->NrItems, samples.Y->NrItems);
    QList<QPointF> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double t = samples.X->ArrayOfData[i];
        const double value = samples.Y->ArrayOfData[i];
        points.append({t, value});
        times.add(t);
        values.add(value);
    }
    return points;
}

// An axis of the component that draws only its grid lines, one at each label; the program draws the rest.
QValueAxis *gridOnlyAxis(QChart *chart, Qt::Alignment alignment)
{
    auto *axis = new QValueAxis;
    axis->setLabelsVisible(false);
    axis->setLineVisible(false);
    axis->setTitleVisible(false);
    axis->setGridLineVisible(true);
    axis->setGridLinePen(QPen(GridColour, 1));
    axis->setMinorTickCount(0);
    axis->setMinorGridLineVisible(false);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    chart->addAxis(axis, alignment);
    return axis;
}

} // namespace

TMySeries::TMySeries(TMyChart *aParent, const QColor &Col)
{
    setPen(QPen(lineColourOn(aParent->backgroundBrush().color(), Col), 2));
    aParent->chart()->addSeries(this);
    for (QAbstractAxis *axis : aParent->chart()->axes())
        attachAxis(axis);
}

TMyChart::TMyChart(QWidget *aParent, NumberLocale locale)
    : QChartView(new QChart, aParent)  // a view made without one makes a chart that setChart would orphan
    , m_locale(locale)
{
    QChart *chart = this->chart();
    chart->legend()->hide();
    // The view paints the ground: the component stops sizing its own once the plot area is placed by hand.
    chart->setBackgroundVisible(false);
    setBackgroundBrush(Cornsilk);
    chart->setMargins({});
    chart->layout()->setContentsMargins(0, 0, 0, 0);

    setFrameShape(QFrame::NoFrame);
    setInteractive(false);
    setRubberBand(QChartView::NoRubberBand);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);

    applyTextScale();
    m_left.component = gridOnlyAxis(chart, Qt::AlignLeft);
    m_time.component = gridOnlyAxis(chart, Qt::AlignBottom);
    fitAxis(m_left, LeftAxisRange({}));
    fitAxis(m_time, TimeAxisRange({}));
}

double TMyChart::s_textScale = 1.0;

void TMyChart::setTextScale(double scale) { s_textScale = scale > 0 ? scale : 1.0; }

void TMyChart::applyTextScale()
{
    const auto scaled = [](int pixels) { return std::max(1, int(std::lround(pixels * s_textScale))); };
    TextFont.setPixelSize(scaled(14));
    m_titleFont.setPixelSize(scaled(16));
    m_labelFont.setPixelSize(scaled(12));
}

bool TMyChart::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange) {
        applyTextScale();
        placePlotArea();
        update();
    }
    return QChartView::event(event);
}

void TMyChart::Initialize()
{
    // The title also names the chart for assistive tools.
    setAccessibleName(TitleText);
    placePlotArea();
    update();
}

QList<TMySeries *> TMyChart::mySeries() const
{
    QList<TMySeries *> all;
    for (QAbstractSeries *series : chart()->series())
        all.append(static_cast<TMySeries *>(series));
    return all;
}

void TMyChart::DrawGraphs(const std::vector<SeriesSamples> &samples)
{
    const size_t count = std::min<size_t>(samples.size(), chart()->series().size());
    DataExtremes times, values;
    m_points.clear();
    for (size_t i = 0; i < count; ++i)
        m_points.push_back(pointsOf(samples[i], times, values));
    for (TMySeries *series : mySeries())
        series->clear();
    fitAxes(times, values);
    showLines();
}

void TMyChart::showLines()
{
    const QList<TMySeries *> series = mySeries();
    // The component retraces a line (outline included) at each change of its points or of the axes, at a
    // cost that grows with the points: emptied first, each line is traced once, on the new axes, with no
    // more points than the plot's pixels can show. One replace also beats appending point by point.
    m_shownPixels = plotPixels();
    const PlotPixels pixels{m_time.range, m_shownPixels.width(), m_left.range, m_shownPixels.height()};
    for (size_t i = 0; i < m_points.size(); ++i)
        series[i]->replace(ThinForColumns(m_points[i], pixels));
}

void TMyChart::fitAxes(const DataExtremes &times, const DataExtremes &values)
{
    fitAxis(m_left, LeftAxisRange(values));
    fitAxis(m_time, TimeAxisRange(times));
    placePlotArea();
    update();
}

void TMyChart::fitAxis(Axis &axis, const AxisRange &range)
{
    const double previousIncrement = axis.increment;
    axis.range = range;
    axis.increment = AxisIncrement(range);
    axis.form = NextLabelForm(axis.form, range, axis.increment);
    // The component lays out a grid line per step at each change; in between, the old step over the new
    // range (or the new step over the old range) could ask for millions of lines. The step follows the
    // range's size, so the order that keeps the number small is: the larger step first.
    if (axis.increment >= previousIncrement) {
        axis.component->setTickInterval(axis.increment);
        axis.component->setRange(range.minimum, range.maximum);
    } else {
        axis.component->setRange(range.minimum, range.maximum);
        axis.component->setTickInterval(axis.increment);
    }
}

std::vector<AxisLabel> TMyChart::leftLabels() const
{
    std::vector<AxisLabel> labels;
    for (double value : AxisTickValues(m_left.range, m_left.increment))
        labels.push_back(AxisLabelText(value, m_left.form, m_locale));
    return labels;
}

std::vector<AxisLabel> TMyChart::timeLabels() const
{
    std::vector<AxisLabel> labels;
    for (double value : AxisTickValues(m_time.range, m_time.increment))
        if (auto label = TimeAxisLabelText(value, m_time.form, m_locale))
            labels.push_back(*label);
    return labels;
}

QSize TMyChart::plotPixels() const
{
    const QRectF plot = chart()->plotArea();
    return {static_cast<int>(std::ceil(plot.width())), static_cast<int>(std::ceil(plot.height()))};
}

void TMyChart::resizeEvent(QResizeEvent *event)
{
    // The component lays its grid out for the plot area it has when it takes the new size, and keeps that
    // grid when the plot area changes afterwards: the plot area is placed first.
    placePlotArea();
    QChartView::resizeEvent(event);
    if (plotPixels() != m_shownPixels)
        showLines();
}
