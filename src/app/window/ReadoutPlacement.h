#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// The place nearest to `wanted` (the top-left corner) where a panel laid over the view lies wholly inside
// the view (`area`) and covers none of `taken` (the panels already there); none when there is no such
// place. The readout keeps a place the user dragged it to this way, also when the window gets smaller. A
// small window at a large text size may have no room left for a panel: its owner folds or hides it rather
// than lay it over another.
std::optional<QPoint> ClearPlace(QPoint wanted, QSize panel, QRect area, const std::vector<QRect> &taken);
