#include "app/window/ReadoutPlacement.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The coordinates, along one axis, at which a nearest clear place can lie: the wanted one, the area's two
// ends and each side of each taken panel, the panel touching it from either side.
std::vector<int> candidates(int wanted, int length, int areaStart, int areaEnd, const std::vector<std::pair<int, int>> &taken)
{
    std::vector<int> at{wanted, areaStart, areaEnd + 1 - length};
    for (const auto &[start, end] : taken)
        at.insert(at.end(), {end + 1, start - length});
    return at;
}

} // namespace

std::optional<QPoint> ClearPlace(QPoint wanted, QSize panel, QRect area, const std::vector<QRect> &taken)
{
    std::vector<std::pair<int, int>> across, down;
    for (const QRect &r : taken) {
        across.emplace_back(r.left(), r.right());
        down.emplace_back(r.top(), r.bottom());
    }
    std::optional<QPoint> best;
    long long bestDistance = 0;
    for (int x : candidates(wanted.x(), panel.width(), area.left(), area.right(), across)) {
        for (int y : candidates(wanted.y(), panel.height(), area.top(), area.bottom(), down)) {
            const QRect place(QPoint(x, y), panel);
            if (!area.contains(place) || std::any_of(taken.begin(), taken.end(), [&](const QRect &r) { return r.intersects(place); }))
                continue;
            const long long dx = x - wanted.x(), dy = y - wanted.y();
            if (!best || dx * dx + dy * dy < bestDistance) {
                best = QPoint(x, y);
                bestDistance = dx * dx + dy * dy;
            }
        }
    }
    return best;
}
