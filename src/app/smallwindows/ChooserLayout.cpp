#include "app/smallwindows/ChooserLayout.h"

#include <algorithm>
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

QImage StarThumbnail(const QImage &starField, QSize size)
{
    if (starField.isNull() || size.isEmpty())
        return {};
    const QImage source = starField.convertToFormat(QImage::Format_RGB32);
    QImage thumbnail(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int top = y * source.height() / size.height();
        const int bottom = std::max(top + 1, (y + 1) * source.height() / size.height());
        auto *out = reinterpret_cast<QRgb *>(thumbnail.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int left = x * source.width() / size.width();
            const int right = std::max(left + 1, (x + 1) * source.width() / size.width());
            int r = 0, g = 0, b = 0;
            for (int sy = top; sy < bottom; ++sy) {
                const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
                for (int sx = left; sx < right; ++sx) {
                    r = std::max(r, qRed(line[sx]));
                    g = std::max(g, qGreen(line[sx]));
                    b = std::max(b, qBlue(line[sx]));
                }
            }
            out[x] = qRgb(r, g, b);
        }
    }
    return thumbnail;
}
