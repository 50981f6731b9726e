// What a chart draws over the component's picture: the bevel, the title, the vertical axis with its labels
// and title, the time axis along the zero line, and the legend.

#include "graphs/MyCharts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int BevelWidth = 3;         // each of the raised outer and the lowered inner bevel
constexpr double Edge = 2 * BevelWidth;
constexpr double BottomRoom = 38;     // time labels and title below a zero line at the plot's bottom
constexpr double TimeTitleBelowZero = 20;
constexpr double LegendLineLength = 60;
constexpr double LegendMargin = 4;     // of the legend's veil around its lines and texts

QFont exponentFont(const QFont &font)
{
    QFont small = font;
    small.setPixelSize(std::max(6, font.pixelSize() * 3 / 4));
    return small;
}

double labelWidth(const AxisLabel &label, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(label.text)) +
           QFontMetricsF(exponentFont(font)).horizontalAdvance(QString::fromStdString(label.exponent));
}

// Draws a label with its exponent raised after it. Horizontally, x is its right end (AlignRight) or its
// centre (AlignHCenter); vertically, y is its middle (AlignVCenter) or its top (AlignTop).
void drawLabel(QPainter &painter, const AxisLabel &label, const QFont &font, QPointF at, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const double width = labelWidth(label, font);
    double left = at.x();
    if (alignment & Qt::AlignRight)
        left -= width;
    else if (alignment & Qt::AlignHCenter)
        left -= width / 2;
    const double baseline = (alignment & Qt::AlignVCenter) ? at.y() + (metrics.ascent() - metrics.descent()) / 2
                                                           : at.y() + metrics.ascent();
    const QString text = QString::fromStdString(label.text);
    painter.setFont(font);
    painter.drawText(QPointF(left, baseline), text);
    if (label.exponent.empty())
        return;
    painter.setFont(exponentFont(font));
    painter.drawText(QPointF(left + metrics.horizontalAdvance(text), baseline - 0.45 * metrics.ascent()),
                     QString::fromStdString(label.exponent));
}

} // namespace

void TMyChart::placePlotArea()
{
    double widest = 0;
    for (const AxisLabel &label : leftLabels())
        widest = std::max(widest, labelWidth(label, m_labelFont));
    const double axisTitle = QFontMetricsF(m_labelFont).height();
    const double heading = QFontMetricsF(m_titleFont).height();
    const QPointF topLeft(Edge + 6 + axisTitle + 6 + widest + 6, Edge + 6 + heading + 10);
    const QPointF bottomRight(width() - Edge - 20, height() - Edge - 2 - BottomRoom);
    if (bottomRight.x() > topLeft.x() && bottomRight.y() > topLeft.y())
        chart()->setPlotArea(QRectF(topLeft, bottomRight));
}

double TMyChart::yPixel(double value) const
{
    const QRectF plot = chart()->plotArea();
    const AxisRange &r = m_left.range;
    return plot.bottom() - (value - r.minimum) / (r.maximum - r.minimum) * plot.height();
}

double TMyChart::xPixel(double time) const
{
    const QRectF plot = chart()->plotArea();
    const AxisRange &r = m_time.range;
    return plot.left() + (time - r.minimum) / (r.maximum - r.minimum) * plot.width();
}

void TMyChart::drawForeground(QPainter *painter, const QRectF &)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawBevel(*painter);
    drawTitles(*painter);
    drawLeftAxis(*painter);
    drawTimeAxis(*painter);
    DrawExplanation(*painter, static_cast<int>(chart()->series().size()));
    painter->restore();
}

void TMyChart::drawBevel(QPainter &painter) const
{
    const QPalette shades(backgroundBrush().color());
    const QRect outer(0, 0, width(), height());
    qDrawShadePanel(&painter, outer, shades, false, BevelWidth);
    qDrawShadePanel(&painter, outer.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth), shades, true,
                    BevelWidth);
}

void TMyChart::drawTitles(QPainter &painter) const
{
    painter.setPen(TitleColor);
    painter.setFont(m_titleFont);
    painter.drawText(QRectF(Edge, Edge + 6, width() - 2 * Edge, QFontMetricsF(m_titleFont).height()),
                     Qt::AlignHCenter | Qt::AlignTop, TitleText);

    // The vertical axis's title reads upwards and ends at the axis's top.
    const QRectF plot = chart()->plotArea();
    const QFontMetricsF metrics(m_labelFont);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(m_labelFont);
    painter.translate(Edge + 6, plot.top());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height(), 0, plot.height(), metrics.height()), Qt::AlignRight | Qt::AlignTop,
                     LeftAxisText);
    painter.restore();
}

void TMyChart::drawLeftAxis(QPainter &painter) const
{
    const QRectF plot = chart()->plotArea();
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    const auto values = AxisTickValues(m_left.range, m_left.increment);
    const auto labels = leftLabels();
    for (size_t i = 0; i < values.size(); ++i)
        drawLabel(painter, labels[i], m_labelFont, QPointF(plot.left() - 5, yPixel(values[i])),
                  Qt::AlignRight | Qt::AlignVCenter);
}

void TMyChart::drawTimeAxis(QPainter &painter) const
{
    const QRectF plot = chart()->plotArea();
    const double zero = yPixel(0.0);
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    for (double t : AxisTickValues(m_time.range, m_time.increment))
        if (auto label = TimeAxisLabelText(t, m_time.form, m_locale))
            drawLabel(painter, *label, m_labelFont, QPointF(xPixel(t), zero + 3), Qt::AlignHCenter | Qt::AlignTop);
    painter.setFont(m_labelFont);
    painter.drawText(QRectF(plot.left(), zero + TimeTitleBelowZero, plot.width(), QFontMetricsF(m_labelFont).height()),
                     Qt::AlignRight | Qt::AlignTop, BottomAxisText);
}

QRectF TMyChart::legendArea(int NrEntries) const
{
    const QRectF plot = chart()->plotArea();
    const QFontMetricsF metrics(TextFont);
    const auto series = mySeries();
    const int entries = std::min<int>(NrEntries, series.size());
    double widest = 0;
    for (int i = 0; i < entries; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(series[i]->Description));
    const double h = metrics.boundingRect(QStringLiteral("Abc")).height();
    QRectF area(plot.left() + 30 - LegendMargin, plot.top() + 20 + 3, 70 + widest + 2 * LegendMargin,
                entries * h + 6);
    // The time axis runs along the zero line, which negative values lift into the legend's place: its labels
    // and title must stay readable, so the legend moves out of their band, below it where the plot has room.
    const double zero = yPixel(0.0);
    const double bandBottom = zero + TimeTitleBelowZero + QFontMetricsF(m_labelFont).height();
    if (area.bottom() <= zero || area.top() >= bandBottom)
        return area;
    if (bandBottom + area.height() <= plot.bottom() || zero - area.height() < plot.top())
        area.moveTop(bandBottom);
    else
        area.moveBottom(zero);
    return area;
}

void TMyChart::DrawExplanation(QPainter &painter, int NrEntries) const
{
    const auto series = mySeries();
    const int entries = std::min<int>(NrEntries, series.size());
    if (entries == 0)
        return;
    const QRectF area = legendArea(entries);
    const double x0 = area.left() + LegendMargin;
    const double y0 = area.top() - 3;
    const double h = QFontMetricsF(TextFont).boundingRect(QStringLiteral("Abc")).height();
    // Lines may run through the legend's place; a veil of the ground keeps its texts readable and the lines
    // behind it still visible.
    QColor veil = backgroundBrush().color();
    veil.setAlpha(170);
    painter.fillRect(area, veil);
    painter.setFont(TextFont);
    for (int i = 0; i < entries; ++i) {
        const double y = y0 + i * h;
        painter.setPen(QPen(series[i]->pen().color(), 3));
        painter.drawLine(QPointF(x0, y + 15), QPointF(x0 + LegendLineLength, y + 15));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x0 + 70, y + 5, area.width(), h), Qt::AlignLeft | Qt::AlignTop,
                         series[i]->Description);
    }
}
