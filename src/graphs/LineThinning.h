#pragma once

#include "graphs/ChartAxes.h"

#include <QList>
#include <QPointF>

// The pixel grid of a plot: x runs over `x` in `columns` pixel columns, y over `y` in `rows` pixel rows.
struct PlotPixels {
    AxisRange x;
    int columns = 0;
    AxisRange y;
    int rows = 0;
};

// The points of a line that a plot needs to look as it would with all of them: of each run of consecutive
// points falling into one pixel column, the lowest and the highest, in their order, so every column still
// spans what its samples span; only the first where they lie in one pixel row. Lines of no more than two
// points per column come back whole.
QList<QPointF> ThinForColumns(const QList<QPointF> &points, const PlotPixels &plot);
