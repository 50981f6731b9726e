#include "graphs/LineThinning.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int KeptPerColumn = 2;

// The pixel of v among `count` pixels over the range; values beyond it share the outer pixels.
int pixelOf(double v, const AxisRange &range, int count)
{
    const double fraction = (v - range.minimum) / (range.maximum - range.minimum);
    const double pixel = std::floor(fraction * count);
    if (!(pixel > 0))
        return 0;
    return static_cast<int>(std::min(pixel, static_cast<double>(count - 1)));
}

// Appends the lowest and the highest of points[begin, end) in their order, or the first alone when both
// fall into one pixel row.
void keepRun(const QList<QPointF> &points, qsizetype begin, qsizetype end, const PlotPixels &plot,
             QList<QPointF> &kept)
{
    qsizetype lowest = begin, highest = begin;
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (points[i].y() < points[lowest].y())
            lowest = i;
        if (points[i].y() > points[highest].y())
            highest = i;
    }
    if (plot.rows > 0 && pixelOf(points[lowest].y(), plot.y, plot.rows) == pixelOf(points[highest].y(), plot.y, plot.rows)) {
        kept.append(points[begin]);
        return;
    }
    kept.append(points[std::min(lowest, highest)]);
    if (lowest != highest)
        kept.append(points[std::max(lowest, highest)]);
}

} // namespace

QList<QPointF> ThinForColumns(const QList<QPointF> &points, const PlotPixels &plot)
{
    const int columns = plot.columns;
    if (columns <= 0 || points.size() <= qsizetype(KeptPerColumn) * columns || !(plot.x.maximum > plot.x.minimum) ||
        !(plot.y.maximum > plot.y.minimum))
        return points;
    QList<QPointF> kept;
    kept.reserve(qsizetype(KeptPerColumn) * columns);
    qsizetype runStart = 0;
    int runColumn = pixelOf(points[0].x(), plot.x, columns);
    for (qsizetype i = 1; i <= points.size(); ++i) {
        const int column = i < points.size() ? pixelOf(points[i].x(), plot.x, columns) : -1;
        if (column == runColumn)
            continue;
        keepRun(points, runStart, i, plot, kept);
        runStart = i;
        runColumn = column;
    }
    return kept;
}
