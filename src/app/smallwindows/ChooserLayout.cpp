#include "app/smallwindows/ChooserLayout.h"

#include <cmath>

namespace {

constexpr int ThumbnailWidth = 250;
constexpr int ThumbnailHeight = 150;
constexpr int ColumnX[] = {40, 330, 620};
constexpr int RowY[] = {40, 230, 420, 610};
// The control number of each background number's thumbnail.
constexpr int ImageNumber[BackgroundCount] = {3, 2, 1, 7, 4, 5, 6, 8, 9, 10, 11, 12};

} // namespace

ChooserGeometry ChooserGeometryFor(double mainViewportHeight)
{
    if (mainViewportHeight < 900)
        return {0.75, QSize(683, 615)};
    return {1.0, QSize(910, 820)};
}

QRect ThumbnailRect(int backgroundNr)
{
    const int index = backgroundNr - 1;
    return {ColumnX[index / 4], RowY[index % 4], ThumbnailWidth, ThumbnailHeight};
}

QRect ScaledRect(const QRect &rect, double scale)
{
    const auto scaled = [scale](int value) { return int(std::lround(value * scale)); };
    return {scaled(rect.x()), scaled(rect.y()), scaled(rect.width()), scaled(rect.height())};
}

QString ThumbnailName(int backgroundNr) { return QStringLiteral("Image%1").arg(ImageNumber[backgroundNr - 1]); }
