#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a panel laid over the view goes so that it lies wholly inside the view (`area`), as near as it can
// to the top-left corner `wanted`; a panel larger than the view keeps its top-left corner inside it. The
// readout keeps a place the user dragged it to this way, also when the window gets smaller.
QPoint KeepInside(QPoint wanted, QSize panel, QRect area);
