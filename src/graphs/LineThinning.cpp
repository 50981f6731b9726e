#include "graphs/LineThinning.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int KeptPerColumn = 2;

// The pixel column of x; points left or right of the range share the outer columns.
int columnOf(double x, const AxisRange &range, int columns)
{
    const double fraction = (x - range.minimum) / (range.maximum - range.minimum);
    const double column = std::floor(fraction * columns);
    if (!(column > 0))
        return 0;
    return static_cast<int>(std::min(column, static_cast<double>(columns - 1)));
}

// Appends the lowest and the highest of points[begin, end), each once, in their order.
void keepRun(const QList<QPointF> &points, qsizetype begin, qsizetype end, QList<QPointF> &kept)
{
    qsizetype lowest = begin, highest = begin;
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (points[i].y() < points[lowest].y())
            lowest = i;
        if (points[i].y() > points[highest].y())
            highest = i;
    }
    kept.append(points[std::min(lowest, highest)]);
    if (lowest != highest)
        kept.append(points[std::max(lowest, highest)]);
}

} // namespace

QList<QPointF> ThinForColumns(const QList<QPointF> &points, const AxisRange &xRange, int columns)
{
    if (columns <= 0 || points.size() <= qsizetype(KeptPerColumn) * columns ||
        !(xRange.maximum > xRange.minimum))
        return points;
    QList<QPointF> kept;
    kept.reserve(qsizetype(KeptPerColumn) * columns);
    qsizetype runStart = 0;
    int runColumn = columnOf(points[0].x(), xRange, columns);
    for (qsizetype i = 1; i <= points.size(); ++i) {
        const int column = i < points.size() ? columnOf(points[i].x(), xRange, columns) : -1;
        if (column == runColumn)
            continue;
        keepRun(points, runStart, i, kept);
        runStart = i;
        runColumn = column;
    }
    return kept;
}
