/*
 * Draws the main window's button symbols as vector paths on a 64-unit grid and turns each into a
 * square image of any size. Small builders (stroked lines, discs, rings, rounded polygons) are
 * united into one outline per symbol. symbol paints that outline with a shadow, a dark rim and a
 * vertical light gradient, with an optional dimmer part. Pictures pairs each file name with its
 * drawing function, and buttonPictures hands out that table.
 */
#include "ButtonArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Grid = 64.0;  // every symbol is laid out on a 64-unit square and scaled to the picture

QPainterPath outline(const QPainterPath &path, double width)
{
    // Round caps and joins give every stroked line rounded ends and bends, which the filled
    // outline keeps.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath line(QPointF from, QPointF to, double width)
{
    QPainterPath path(from);
    path.lineTo(to);
    return outline(path, width);
}

QPainterPath disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, double radius, double width) { return outline(disc(centre, radius), width); }

// A polygon whose corners are rounded by growing it by half the width.
QPainterPath roundedPolygon(const QPolygonF &corners, double width)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    // The stroke covers half its width on each side of the edge. Uniting it with the filled
    // polygon grows the shape by width/2 and rounds the corners: play's triangle with width 6
    // grows by 3 units.
    return path.united(outline(path, width));
}

QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath &part : parts)
        all = all.united(part);
    // simplified merges overlapping parts into one outline. The rim stroked later then runs only
    // along the outside, not along the seams between parts.
    return all.simplified();
}

// A light symbol with a thin dark rim and a soft shadow; the faint part (a scale, a track) at lower opacity.
QImage symbol(int size, const QPainterPath &shape, const QPainterPath &faint = {})
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Grid, size / Grid);
    const QPainterPath all = faint.isEmpty() ? shape : shape.united(faint);
    // The shadow is the whole outline shifted 1.2 right and 1.8 down in grid units. It is drawn
    // first, so everything after covers it.
    p.fillPath(all.translated(1.2, 1.8), QColor(0, 0, 0, 90));
    // The rim is stroked around the shape and the faint part together, so both read as one symbol.
    // The inner half of the 2.4-unit pen is covered by the fills that follow, so only its outer
    // half shows.
    p.strokePath(all, QPen(QColor(16, 20, 28, 210), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient light(0, 8, 0, 56);
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(208, 222, 238));
    if (!faint.isEmpty())
        p.fillPath(faint, QColor(128, 136, 150));
    p.fillPath(shape, light);
    return image;
}

QImage play(int size) { return symbol(size, roundedPolygon({{23, 14}, {52, 32}, {23, 50}}, 6)); }

QImage stop(int size)
{
    QPainterPath square;
    square.addRoundedRect(QRectF(15, 15, 34, 34), 5, 5);
    return symbol(size, square);
}

QPainterPath magnifier(bool plus)
{
    const QPointF lens(27, 27);
    QPainterPath sign = line(lens - QPointF(7.5, 0), lens + QPointF(7.5, 0), 4.5);
    if (plus)
        sign = sign.united(line(lens - QPointF(0, 7.5), lens + QPointF(0, 7.5), 4.5));
    return unite({ring(lens, 15, 5), line({38.5, 38.5}, {53, 53}, 8), sign});
}

QImage zoomIn(int size) { return symbol(size, magnifier(true)); }
QImage zoomOut(int size) { return symbol(size, magnifier(false)); }

// A speedometer: the needle and the lit part of the scale stand at level (0 slow to 1 fast).
QImage gauge(int size, double level)
{
    const QPointF hub(32, 40);
    const QRectF scale(hub.x() - 23, hub.y() - 23, 46, 46);
    // From 205° the negative sweep runs clockwise from the lower left, over the top, to −25° at
    // the lower right.
    constexpr double Start = 205, Sweep = -230;  // degrees, counter-clockwise from three o'clock
    QPainterPath track;
    track.arcMoveTo(scale, Start);
    track.arcTo(scale, Start, Sweep);
    QPainterPath lit;
    lit.arcMoveTo(scale, Start);
    lit.arcTo(scale, Start, Sweep * level);
    // Example: level 0.85 gives 205 − 195.5 = 9.5°, just above three o'clock; level 0.15 gives
    // 170.5°, just above nine o'clock.
    const double angle = (Start + Sweep * level) * std::numbers::pi / 180;
    // The sine is negated because screen y grows downward while Qt's arc angles count
    // counter-clockwise.
    const QPointF along(std::cos(angle), -std::sin(angle));
    // across is along turned a quarter turn, so the needle's base spans 3.5 units on either side
    // of the hub.
    const QPointF across(-along.y(), along.x());
    const QPainterPath needle = roundedPolygon({hub + across * 3.5, hub + along * 18, hub - across * 3.5}, 2);
    // The lit arc joins the bright shape, and the whole track is the faint part, so the unlit rest
    // of the scale shows dimmer.
    return symbol(size, unite({outline(lit, 5.5), needle, disc(hub, 5.5)}), outline(track, 5.5));
}

// The time-step buttons: the larger step makes the simulation run faster.
QImage fasterTimeStep(int size) { return gauge(size, 0.85); }
QImage slowerTimeStep(int size) { return gauge(size, 0.15); }

QImage sliders(int size)
{
    QPainterPath all;
    // Each pair gives a row's y and the x of that row's knob.
    const std::array<std::pair<double, double>, 3> rows{{{17, 40}, {32, 21}, {47, 33}}};
    for (const auto &[y, knob] : rows)
        all = all.united(line({12, y}, {52, y}, 4)).united(disc({knob, y}, 6.5));
    return symbol(size, all.simplified());
}

QImage clock(int size)
{
    const QPointF centre(32, 32);
    QPainterPath face = ring(centre, 24, 4.5);
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * std::numbers::pi / 6;
        const QPointF dir(std::sin(a), -std::cos(a));
        // The marks at 12, 3, 6 and 9 start at 15.5 instead of 17.5, so they are longer than the
        // others.
        face = face.united(line(centre + dir * (hour % 3 == 0 ? 15.5 : 17.5), centre + dir * 19.5, 2.6));
    }
    // Angles here count clockwise from twelve, with x = sin and y = −cos, so −π/3 is 60° before
    // twelve.
    const double hourAngle = -std::numbers::pi / 3;  // ten o'clock
    const QPointF hourHand = centre + QPointF(std::sin(hourAngle), -std::cos(hourAngle)) * 11;
    // The long hand points straight up to twelve.
    return symbol(size, unite({face, line(centre, hourHand, 4.5), line(centre, centre - QPointF(0, 16), 3.4),
                               disc(centre, 3.6)}));
}

QPainterPath arrowRight()
{
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(9, 25, 30, 14), 3, 3);
    return unite({shaft, roundedPolygon({{54, 32}, {34, 13}, {34, 51}}, 4)});
}

QImage panArrow(int size) { return symbol(size, arrowRight()); }
// The matrix maps x to Grid − x, mirroring the arrow to point left while it stays on the grid.
QImage back(int size) { return symbol(size, QTransform(-1, 0, 0, 1, Grid, 0).map(arrowRight())); }

constexpr std::array<ButtonPicture, 10> Pictures{{
    {"Item1", play},
    {"Item2", stop},
    {"Item3", zoomIn},
    {"Item4", zoomOut},
    {"Item5", fasterTimeStep},  // BtnIncDeltaT
    {"Item6", slowerTimeStep},  // BtnDecDeltaT
    {"Item8", sliders},
    {"Clock", clock},
    {"BrowserBack", back},
    {"PanArrow", panArrow},
}};

}  // namespace

std::span<const ButtonPicture> buttonPictures() { return Pictures; }
