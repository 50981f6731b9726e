#include "app/window/ReadoutPlacement.h"

#include <algorithm>

QPoint KeepInside(QPoint wanted, QSize panel, QRect area)
{
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - panel.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - panel.height()));
    return {x, y};
}
