#include "app/export/PageLayout.h"

#include <algorithm>

namespace PageLayout {

QRectF PictureRect(QSizeF picture, QSizeF page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const double r = picture.width() / picture.height();
    QSizeF size = r >= 1 ? QSizeF(page.width(), page.width() / r) : QSizeF(page.height() * r, page.height());
    // The rule above alone would cut a picture off when its shape is closer to the page's than to a square.
    const double overflow = std::max(size.width() / page.width(), size.height() / page.height());
    if (overflow > 1)
        size /= overflow;
    return QRectF(QPointF(0, 0), size);
}

std::vector<std::pair<int, int>> SplitIntoPages(const std::vector<double> &extents, double available)
{
    std::vector<std::pair<int, int>> pages;
    const int count = int(extents.size());
    int first = 0;
    while (first < count) {
        int last = first + 1;
        double used = extents[size_t(first)];
        while (last < count && used + extents[size_t(last)] <= available)
            used += extents[size_t(last++)];
        pages.emplace_back(first, last);
        first = last;
    }
    return pages;
}

}  // namespace PageLayout
