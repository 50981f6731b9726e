#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

// Measures of the generated pictures that tell them apart the way an eye does: how much of the square is
// covered, how round the covered part is, its colour, and how far two pictures differ when seen small.
namespace PictureMeasures {

inline QImage load(const char *folder, const QString &name)
{
    return QImage(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(folder) + '/' + name))
        .convertToFormat(QImage::Format_ARGB32);
}

inline double luminance(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

inline bool opaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

// Share of the picture's pixels that are at least half opaque.
inline double coverage(const QImage &image)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += opaque(image.pixel(x, y));
    return double(count) / (double(image.width()) * image.height());
}

// Share of the picture's pixels that are opaque and at least this bright.
inline double brightShare(const QImage &image, double minLuminance)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += opaque(image.pixel(x, y)) && luminance(image.pixel(x, y)) >= minLuminance;
    return double(count) / (double(image.width()) * image.height());
}

// Mean colour of the pixels at least minAlpha opaque, as {red, green, blue}.
inline std::array<double, 3> meanColour(const QImage &image, QRect area = {}, int minAlpha = 128)
{
    if (area.isNull())
        area = image.rect();
    std::array<double, 3> sum{};
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) >= minAlpha) {
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++count;
            }
    for (double &s : sum)
        s /= double(std::max<qint64>(count, 1));
    return sum;
}

// Farthest over nearest edge of the opaque shape seen from its centroid, over 72 directions: 1 for a disc.
inline double outlineRatio(const QImage &image)
{
    double cx = 0, cy = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image.pixel(x, y))) {
                cx += x;
                cy += y;
                ++count;
            }
    cx /= double(std::max<qint64>(count, 1));
    cy /= double(std::max<qint64>(count, 1));
    double nearest = 1e9, farthest = 0;
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * std::numbers::pi / 72;
        const auto inside = [&](double r) {
            const QPoint at(int(cx + r * std::cos(a)), int(cy + r * std::sin(a)));
            return image.valid(at) && opaque(image.pixel(at));
        };
        double r = 0;
        while (inside(r))
            r += 0.5;
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
    }
    return farthest / std::max(nearest, 0.5);
}

// Mean difference per channel (0 to 255) of two pictures seen at 16 x 16 pixels over a black sky: what a
// student sees of two bodies in a running simulation.
inline double smallDifference(const QImage &a, const QImage &b)
{
    const auto small = [](const QImage &image) {
        QImage sky(16, 16, QImage::Format_ARGB32);
        sky.fill(Qt::black);
        const QImage scaled = image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = scaled.pixel(x, y);
                sky.setPixel(x, y, qRgb(qRed(p) * qAlpha(p) / 255, qGreen(p) * qAlpha(p) / 255, qBlue(p) * qAlpha(p) / 255));
            }
        return sky;
    };
    const QImage sa = small(a), sb = small(b);
    double sum = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (16.0 * 16 * 3);
}

// The luminance below which the given share of the picture's pixels lie.
inline double luminancePercentile(const QImage &image, double share)
{
    std::vector<double> values;
    values.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(luminance(image.pixel(x, y)));
    const auto at = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace PictureMeasures
