#pragma once

#include "graphs/ChartAxes.h"

#include <QList>
#include <QPointF>

// The points of a line that a plot `columns` pixels wide needs to look as it would with all of them: of
// each run of consecutive points falling into one pixel column, the lowest and the highest, in their order,
// so every column still spans what its samples span. Lines of no more than two points per column come
// back whole. x runs over `xRange`.
QList<QPointF> ThinForColumns(const QList<QPointF> &points, const AxisRange &xRange, int columns);
