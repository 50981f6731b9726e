/*
 * Paints the splash picture and the program icon, reusing the body pictures and the shared glow.
 * The splash lays faint glows and random stars over its background, then tilted orbits with
 * trails, then the Sun and four planets on their orbits. The icon is a round sky badge whose orbit
 * is split in two, so the Sun sits between the halves. Both use fixed ArtRandom seeds, and
 * positions along an orbit are given in degrees.
 */
#include "SplashArt.h"

#include "ArtPainting.h"
#include "BodyArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr QRgb SplashSky = 0xFF0A0A0B;   // the splash window's own background
constexpr QRgb Aquamarine = 0xFF7FFFD4;  // the colour of the product name

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

void drawBody(QPainter &p, const char *name, QPointF centre, double size)
{
    // Each body is rendered at twice the size it is shown and scaled down. int() truncates: a size
    // of 14 asks for a 28-pixel picture.
    p.drawImage(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), drawBodyPicture(name, int(size * 2)));
}

void scatterStars(QPainter &p, ArtRandom &rng, const QRectF &area, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Cubing pulls the draw towards zero: 0.5 becomes 0.125, and only draws above about 0.79
        // reach 0.5.
        const double b = std::pow(rng.uniform(), 3.0);  // faint stars far outnumber bright ones
        // As b goes from 0 to 1, alpha rises from 50 to 255 and the radius from 0.5 to 1.5.
        p.setBrush(QColor(255, 255, 255, 50 + int(b * 205)));
        p.drawEllipse(QPointF(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom())),
                      0.5 + b, 0.5 + b);
    }
}

// An orbit seen from above at a slant: a flattened ellipse turned by tilt degrees.
struct Orbit {
    QPointF centre;
    double rx, ry, tilt;

    QPointF at(double degrees) const
    {
        const double a = radians(degrees), t = radians(tilt);
        // The point is first placed on an axis-aligned ellipse, then rotated by tilt about the
        // centre. With y pointing down, increasing degrees move clockwise on screen.
        const QPointF flat(rx * std::cos(a), ry * std::sin(a));
        return centre + QPointF(flat.x() * std::cos(t) - flat.y() * std::sin(t),
                                flat.x() * std::sin(t) + flat.y() * std::cos(t));
    }
};

// The orbit as a thin line, and the planet's trail behind it brightening towards the planet.
void drawOrbit(QPainter &p, const Orbit &orbit, double planetDegrees, QColor trail)
{
    constexpr int Steps = 180;
    for (int i = 0; i < Steps; ++i) {
        p.setPen(QPen(QColor(120, 140, 170, 70), 1.1));
        p.drawLine(orbit.at(i * 2.0), orbit.at(i * 2.0 + 2));
    }
    constexpr int TrailSteps = 40;
    for (int i = 0; i < TrailSteps; ++i) {
        // The trail covers the 70° before the planet in 40 steps of 1.75°. Towards the planet,
        // alpha rises from 20 to 215 (integer division) and the pen width from 1.2 to 2.76.
        trail.setAlpha(20 + 200 * i / TrailSteps);
        p.setPen(QPen(trail, 1.2 + 1.6 * i / TrailSteps, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(orbit.at(planetDegrees - 70 + i * 1.75), orbit.at(planetDegrees - 70 + (i + 1) * 1.75));
    }
}

}  // namespace

QImage drawSplash(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(SplashSky));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    ArtRandom rng(0x5B1A54ull);
    glow(p, QPointF(width * 0.82, height * 0.18), width * 0.3, QColor(70, 40, 110, 40));
    glow(p, QPointF(width * 0.12, height * 0.85), width * 0.25, QColor(20, 70, 100, 35));
    scatterStars(p, rng, QRectF(0, 0, width, height), 420);

    // The Sun sits below the middle, so the wide, flattened orbits fit around it.
    const QPointF sun(width * 0.5, height * 0.66);
    struct Planet {
        const char *name;
        double rx, degrees, size;
        QColor trail;
    };
    const std::array<Planet, 4> planets{{{"Mercury", 0.14, 40, 14, QColor(200, 190, 180)},
                                         {"Earth", 0.24, 125, 24, QColor(110, 170, 255)},
                                         {"Mars", 0.34, -25, 18, QColor(240, 130, 90)},
                                         {"Saturn", 0.45, 200, 54, QColor(230, 210, 160)}}};
    for (const Planet &planet : planets) {
        // The vertical radius is 0.34 of the horizontal, and each orbit is turned −7°. Saturn's
        // 0.45 × 709 ≈ 319 pixels almost reaches the 354-pixel half-width.
        const Orbit orbit{sun, planet.rx * width, planet.rx * width * 0.34, -7};
        drawOrbit(p, orbit, planet.degrees, planet.trail);
    }
    // All orbits are drawn before any body, so the Sun and planets cover the lines passing under
    // them.
    glow(p, sun, width * 0.14, QColor(255, 190, 80, 70));
    drawBody(p, "Sun", sun, width * 0.11);
    for (const Planet &planet : planets) {
        const Orbit orbit{sun, planet.rx * width, planet.rx * width * 0.34, -7};
        drawBody(p, planet.name, orbit.at(planet.degrees), planet.size);
    }
    return image;
}

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / 256.0, size / 256.0);
    // Drawn on a 256-unit square. At the icon theme's small sizes no line gets thinner than a pixel, and below
    // 32 pixels the stars, which would only blur the sky, are left out.
    const double pixel = 256.0 / size;
    // Example: at 16 pixels one pixel is 16 units, so the 5-unit rim and the 7-unit orbit are both
    // drawn 16 units wide, one real pixel.
    const auto stroke = [&](double width) { return std::max(width, pixel); };
    const QPointF centre(128, 128);
    // Placing the focal point up and to the left puts the brightest sky at the upper left.
    QRadialGradient sky(centre, 120, QPointF(96, 90));
    sky.setColorAt(0, QColor(40, 58, 118));
    sky.setColorAt(1, QColor(8, 12, 32));
    p.setPen(QPen(QColor::fromRgba(Aquamarine), stroke(5)));
    p.setBrush(sky);
    p.drawEllipse(centre, 118, 118);

    QPainterPath badge;
    badge.addEllipse(centre, 116, 116);
    // The clip keeps the stars and the orbit inside the badge.
    p.setClipPath(badge);
    if (size >= 32) {
        ArtRandom rng(0x1C0Aull);
        scatterStars(p, rng, QRectF(20, 20, 216, 216), 40);
    }

    // The orbit's far half lies behind the sun, its near half in front.
    const Orbit orbit{QPointF(128, 134), 96, 34, -22};
    // A half orbit is 90 steps of 2° from its start. Starting at 180° traces the upper, far half
    // behind the Sun; starting at 0° traces the lower, near half in front.
    const auto halfOrbit = [&](double from) {
        QPainterPath path(orbit.at(from));
        for (int i = 1; i <= 90; ++i)
            path.lineTo(orbit.at(from + i * 2.0));
        p.strokePath(path, QPen(QColor::fromRgba(Aquamarine), stroke(7), Qt::SolidLine, Qt::RoundCap));
    };
    halfOrbit(180);
    glow(p, QPointF(128, 130), 78, QColor(255, 190, 80, 110));
    drawBody(p, "Sun", QPointF(128, 130), 110);
    halfOrbit(0);
    // At 40° Earth lies on the near half. It is drawn last, so it sits on top of its orbit line.
    drawBody(p, "Earth", orbit.at(40), 46);
    return image;
}
