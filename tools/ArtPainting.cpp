/*
 * Shared painting steps for the body, splash and icon pictures: colours with a chosen alpha,
 * random points over a disc, and scattered blotches and craters drawn with an ArtRandom. Radial
 * gradients shade a disc into a lit sphere or spread a glow. Each helper sets the painter's pen
 * and brush itself and leaves them set.
 */
#include "ArtPainting.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlpha(alpha);
    return color;
}

QPointF pointInDisc(ArtRandom &rng, QPointF c, double r)
{
    const double angle = rng.uniform(0, 2 * std::numbers::pi);
    // The square root spreads the points evenly over the area instead of bunching them at the
    // centre. A draw of 0.25 lands at half the radius, so the inner disc, a quarter of the area,
    // gets a quarter of the points.
    const double dist = r * std::sqrt(rng.uniform());
    return c + QPointF(dist * std::cos(angle), dist * std::sin(angle));
}

void blotches(QPainter &p, ArtRandom &rng, QPointF c, double r, int count, QRgb color, int alpha, double minR,
              double maxR)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(color, alpha));
    for (int i = 0; i < count; ++i) {
        const QPointF at = pointInDisc(rng, c, r);
        const double rx = r * rng.uniform(minR, maxR);
        // The height is 0.6 to 1.0 times the width, so a blotch is never taller than it is wide.
        p.drawEllipse(at, rx, rx * rng.uniform(0.6, 1.0));
    }
}

void craters(QPainter &p, ArtRandom &rng, QPointF c, double r, int count, const Palette &palette, double maxSize)
{
    for (int i = 0; i < count; ++i) {
        // The 0.95 keeps crater centres just off the limb.
        const QPointF at = pointInDisc(rng, c, r * 0.95);
        const double size = r * rng.uniform(0.03, maxSize);
        p.setPen(QPen(withAlpha(palette.dark, 150), std::max(1.0, size * 0.18)));
        p.setBrush(withAlpha(palette.dark, 70));
        p.drawEllipse(at, size, size * 0.9);
        p.setPen(QPen(withAlpha(palette.light, 120), std::max(1.0, size * 0.12)));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. The highlight starts at 200° and runs 140°
        // counter-clockwise to 340°, the lower part of a slightly smaller ellipse inside the rim.
        p.drawArc(QRectF(at.x() - size * 0.8, at.y() - size * 0.7, size * 1.6, size * 1.4), 200 * 16, 140 * 16);
    }
}

void shade(QPainter &p, QPointF c, double r)
{
    // The gradient's centre lies up and to the left of the disc's centre and reaches 1.45 r. The
    // upper left stays bright, and the lower right limb falls on the darkest stops.
    QRadialGradient light(c - QPointF(r * 0.35, r * 0.35), r * 1.45);
    light.setColorAt(0.0, QColor(255, 255, 255, 70));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(0.8, QColor(0, 0, 0, 110));
    light.setColorAt(1.0, QColor(0, 0, 0, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(c, r, r);
}

void glow(QPainter &p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    // Only the alpha changes, so the glow fades to transparent in its own colour rather than
    // towards black.
    colour.setAlpha(0);
    gradient.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}
