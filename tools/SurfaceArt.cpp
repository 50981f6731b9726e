/*
 * Paints the surfaces declared in SurfaceArt.h over the disc of radius r about c. Most begin with
 * ground, then lay blotches, craters, bands, cracks or spots on it, each later layer covering the
 * earlier ones. redPoleSurface, stickneySurface and jovianSurface first call another surface and
 * then add their own marks. Every random choice is drawn from rng in the order the code runs, so
 * adding, removing or reordering a draw changes every later feature produced from the same rng
 * state.
 */
#include "SurfaceArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

void ground(QPainter &p, QPointF c, double r, QRgb colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(colour));
    // The fill overshoots r by 5% (for r = 100 a disc of radius 105), so the whole disc of radius
    // r is covered right up to its edge.
    p.drawEllipse(c, r * 1.05, r * 1.05);
}

void spot(QPainter &p, QPointF at, double radius, QRgb colour)
{
    // The halo is 2.2 times the spot's radius (a spot of 10 gets a halo of 22) and is drawn first,
    // so the solid core sits on top of it.
    glow(p, at, radius * 2.2, withAlpha(colour, 120));
    p.setBrush(QColor::fromRgba(colour));
    p.drawEllipse(at, radius, radius);
}

// A young crater whose bright ejecta run out in straight rays.
void rayCrater(QPainter &p, ArtRandom &rng, QPointF at, double r, QRgb colour)
{
    // Between 22 and about 32 rays, each at a random angle and reaching 30% to 100% of r from the
    // centre.
    const int rays = 22 + int(rng.uniform(0, 10));
    for (int i = 0; i < rays; ++i) {
        const double angle = rng.uniform(0, 2 * Pi);
        const QPointF end = at + QPointF(std::cos(angle), std::sin(angle)) * r * rng.uniform(0.3, 1.0);
        QLinearGradient fade(at, end);
        fade.setColorAt(0, withAlpha(colour, 170));
        fade.setColorAt(1, withAlpha(colour, 0));
        p.setPen(QPen(QBrush(fade), r * rng.uniform(0.006, 0.016), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, end);
    }
    // Clears the last ray's pen so the spot below is not outlined with it.
    p.setPen(Qt::NoPen);
    spot(p, at, r * rng.uniform(0.025, 0.045), colour);
}

void wavyBands(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette, double contrast)
{
    const std::array<QRgb, 3> colors{palette.base, palette.dark, palette.light};
    p.setPen(Qt::NoPen);
    int i = 0;
    // Stacks bands from the top of the disc downward, each 6% to 16% of r tall; the loop stops
    // once y reaches the bottom, so the last band may run past the disc.
    for (double y = c.y() - r; y < c.y() + r; ++i) {
        const double h = r * rng.uniform(0.06, 0.16);
        const double wave = r * rng.uniform(0.005, 0.025);
        QPainterPath band;
        band.moveTo(c.x() - r, y);
        // The top edge is sampled every r/16 across the width with a sine of frequency 9, the
        // bottom edge on the way back with frequency 7; both are shifted by the band index i so
        // neighbouring bands do not wave in step.
        for (double x = -r; x <= r; x += r / 16)
            band.lineTo(c.x() + x, y + wave * std::sin(x / r * 9 + i));
        for (double x = r; x >= -r; x -= r / 16)
            band.lineTo(c.x() + x, y + h + wave * std::sin(x / r * 7 + i));
        band.closeSubpath();
        // Alpha comes from contrast: 0.4 gives int(102.0) = 102, 0.85 gives int(216.75) = 216.
        p.setBrush(withAlpha(colors[size_t(rng.next() % 3)], int(255 * contrast)));
        p.drawPath(band);
        y += h;
    }
}

void cracks(QPainter &p, ArtRandom &rng, QPointF c, double r, QRgb colour, int count, double width)
{
    // No brush, so the open crack paths are stroked only and not filled as closed shapes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(colour, 170), r * width));
    for (int i = 0; i < count; ++i) {
        QPainterPath path(pointInDisc(rng, c, r));
        double angle = rng.uniform(0, 2 * Pi);
        // Eight steps of 0.12 r each make a crack 0.96 r long, its heading turning by up to 0.4
        // radians per step.
        for (int s = 0; s < 8; ++s) {
            angle += rng.uniform(-0.4, 0.4);
            path.lineTo(path.currentPosition() + QPointF(std::cos(angle), std::sin(angle)) * r * 0.12);
        }
        p.drawPath(path);
    }
}

}  // namespace

void crateredSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 10, palette.light, 60, 0.15, 0.4);
    blotches(p, rng, c, r, 8, palette.dark, 60, 0.1, 0.3);
    craters(p, rng, c, r, 35, palette);
}

void smoothSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 12, palette.dark, 50, 0.1, 0.35);
    blotches(p, rng, c, r, 8, palette.light, 40, 0.1, 0.3);
    // Only 6 craters, against 35 in crateredSurface.
    craters(p, rng, c, r, 6, palette, 0.08);
}

void rayedSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 10, palette.dark, 60, 0.1, 0.3);
    craters(p, rng, c, r, 30, palette, 0.1);
    for (int i = 0; i < 4; ++i)
        rayCrater(p, rng, pointInDisc(rng, c, r * 0.75), r, palette.light);
}

void mariaSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    // The dark seas gather on one side of the face.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Every sea lies within 0.45 r of a point shifted up and left of c, so they gather on that
        // side.
        const QPointF at = pointInDisc(rng, c + QPointF(-r * 0.15, -r * 0.1), r * 0.45);
        const double size = r * rng.uniform(0.12, 0.24);
        glow(p, at, size * 1.5, withAlpha(palette.dark, 150));
        p.setBrush(withAlpha(palette.dark, 130));
        p.drawEllipse(at, size, size * rng.uniform(0.7, 1.0));
    }
    craters(p, rng, c, r, 10, palette, 0.07);
    rayCrater(p, rng, c + QPointF(r * 0.1, r * 0.62), r * 0.7, palette.light);
}

void groovedSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    // Old dark terrain in patches, cut by swaths of parallel bright grooves.
    blotches(p, rng, c, r, 4, palette.dark, 170, 0.14, 0.3);
    for (int swath = 0; swath < 10; ++swath) {
        const QPointF at = pointInDisc(rng, c, r * 0.8);
        // Angles in [0, pi) are enough because a groove has no direction.
        const double angle = rng.uniform(0, Pi);
        const QPointF along(std::cos(angle), std::sin(angle)), across(-along.y(), along.x());
        const double length = r * rng.uniform(0.35, 0.7);
        for (int line = -3; line <= 3; ++line) {
            const QPointF mid = at + across * (line * r * 0.03);
            p.setPen(QPen(withAlpha(line % 2 ? palette.light : palette.base, 120), r * 0.013, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(mid - along * length / 2, mid + along * length / 2);
        }
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i)
        spot(p, pointInDisc(rng, c, r * 0.9), r * rng.uniform(0.015, 0.03), palette.light);
}

void speckledSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 10, palette.dark, 80, 0.1, 0.3);
    // A great multi-ring basin, then bright fresh craters everywhere.
    const QPointF basin = c + QPointF(r * 0.25, -r * 0.1);
    p.setBrush(Qt::NoBrush);
    // Rings start at 0.1 r and grow by 0.06 r while below 0.4 r; each is squashed to 95% of its
    // width vertically.
    for (double ring = 0.1; ring < 0.4; ring += 0.06) {
        p.setPen(QPen(withAlpha(palette.light, 70), r * 0.012));
        p.drawEllipse(basin, r * ring, r * ring * 0.95);
    }
    p.setPen(Qt::NoPen);
    // 220 specks, each 0.8% to 2.8% of r across with alpha 150 to 255.
    for (int i = 0; i < 220; ++i) {
        p.setBrush(withAlpha(palette.light, int(rng.uniform(150, 255))));
        const double size = r * rng.uniform(0.008, 0.028);
        p.drawEllipse(pointInDisc(rng, c, r), size, size);
    }
}

void brightSpotSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 10, palette.dark, 60, 0.1, 0.3);
    craters(p, rng, c, r, 30, palette, 0.1);
    // Salt deposits on a crater floor shine far brighter than the dark ground around them.
    const QPointF crater = c + QPointF(r * 0.1, -r * 0.15);
    p.setPen(QPen(withAlpha(palette.dark, 200), r * 0.03));
    p.setBrush(withAlpha(palette.dark, 120));
    p.drawEllipse(crater, r * 0.16, r * 0.15);
    p.setPen(Qt::NoPen);
    // The spots use fixed near-white colours rather than the palette, so they stay bright on any
    // ground.
    spot(p, crater + QPointF(r * 0.02, 0), r * 0.05, 0xFFFFFFFF);
    spot(p, crater + QPointF(-r * 0.08, r * 0.05), r * 0.025, 0xFFFFFFFF);
    spot(p, c + QPointF(-r * 0.45, r * 0.35), r * 0.03, 0xFFF0F0F0);
}

void redPoleSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    // The cratered layer gets a palette whose middle entry is a fixed grey; palette.dark is used
    // below only for the cap.
    crateredSurface(p, rng, c, r, {palette.base, 0xFF5A5654, palette.light});
    // The cap is centred on the disc's top edge, so only its lower half falls on the body.
    const QPointF pole(c.x(), c.y() - r);
    QRadialGradient cap(pole, r * 0.75);
    cap.setColorAt(0.0, withAlpha(palette.dark, 240));
    cap.setColorAt(0.55, withAlpha(palette.dark, 200));
    cap.setColorAt(1.0, withAlpha(palette.dark, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(cap);
    p.drawEllipse(pole, r * 0.75, r * 0.75);
}

void stickneySurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    crateredSurface(p, rng, c, r, palette);
    // Long parallel grooves, and the one crater nearly as large as the moon is wide.
    p.setBrush(Qt::NoBrush);
    for (int i = -4; i <= 4; ++i) {
        p.setPen(QPen(withAlpha(palette.dark, 140), r * 0.02));
        p.drawLine(QPointF(c.x() - r, c.y() + i * r * 0.13 - r * 0.2), QPointF(c.x() + r, c.y() + i * r * 0.13 + r * 0.1));
    }
    const QPointF stickney = c + QPointF(-r * 0.45, r * 0.05);
    // Drawn last so the large crater's light rim, 4% of r wide, and dark floor cover the grooves
    // under it.
    p.setPen(QPen(withAlpha(palette.light, 160), r * 0.04));
    p.setBrush(withAlpha(palette.dark, 170));
    p.drawEllipse(stickney, r * 0.26, r * 0.24);
}

void crackedIceSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 10, palette.dark, 70, 0.1, 0.35);
    cracks(p, rng, c, r, palette.dark, 30, 0.03);
}

void heartSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 8, palette.dark, 45, 0.1, 0.35);
    // A light patch gathered within 0.3 r of a point below and right of c.
    blotches(p, rng, c + QPointF(r * 0.2, r * 0.2), r * 0.3, 6, palette.light, 200, 0.5, 0.8);
    cracks(p, rng, c, r, palette.dark, 10, 0.015);
}

void volcanicSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 12, 0xFFE8B040, 120, 0.1, 0.3);
    blotches(p, rng, c, r, 40, palette.dark, 170, 0.02, 0.07);
    blotches(p, rng, c, r, 10, 0xFF202020, 190, 0.015, 0.04);
}

void marsSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    blotches(p, rng, c, r, 14, palette.dark, 90, 0.08, 0.3);
    p.setBrush(QColor::fromRgba(palette.light));
    // A cap 0.7 r wide and 0.24 r tall centred just inside the top edge.
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.95), r * 0.35, r * 0.12);
}

void earthSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    for (int continent = 0; continent < 5; ++continent) {
        const QPointF centre = pointInDisc(rng, c, r * 0.8);
        for (int i = 0; i < 9; ++i) {
            const QPointF at = centre + QPointF(rng.uniform(-0.22, 0.22) * r, rng.uniform(-0.22, 0.22) * r);
            // Each patch is desert one time in four; only otherwise is a second number drawn, to
            // choose between palette.dark and a fixed green, so the number of draws per patch
            // varies.
            const bool desert = rng.uniform() < 0.25;
            p.setBrush(QColor::fromRgba(desert ? 0xFFB89B5E : (rng.uniform() < 0.5 ? palette.dark : 0xFF3C8F3A)));
            p.drawEllipse(at, r * rng.uniform(0.06, 0.16), r * rng.uniform(0.05, 0.12));
        }
    }
    p.setBrush(QColor::fromRgba(palette.light));
    // Both caps are centred on the disc's edge, so about half of each lies outside it.
    p.drawEllipse(QPointF(c.x(), c.y() - r), r * 0.55, r * 0.16);
    p.drawEllipse(QPointF(c.x(), c.y() + r), r * 0.6, r * 0.18);
    for (int i = 0; i < 14; ++i) {
        // save and restore keep each cloud's translate and random tilt of up to 30 degrees from
        // carrying over to the next.
        p.save();
        p.translate(pointInDisc(rng, c, r));
        p.rotate(rng.uniform(-30, 30));
        p.setBrush(withAlpha(palette.light, 170));
        p.drawEllipse(QPointF(), r * rng.uniform(0.12, 0.3), r * rng.uniform(0.025, 0.06));
        p.restore();
    }
}

void cloudSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    // Contrast 0.4 keeps the bands faint against the ground; beltSurface uses 0.85.
    wavyBands(p, rng, c, r, palette, 0.4);
}

void beltSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    ground(p, c, r, palette.base);
    wavyBands(p, rng, c, r, palette, 0.85);
}

void jovianSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette)
{
    beltSurface(p, rng, c, r, palette);
    // A fixed colour, not the palette's, so the spot looks the same whatever palette is passed;
    // the pen is still off from the bands, so it has no outline.
    p.setBrush(QColor(190, 80, 50, 220));
    p.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.35), r * 0.2, r * 0.11);
}
