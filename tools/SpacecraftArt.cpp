/*
 * Paints the three spacecraft figures. Each one translates the painter to the middle of its
 * size-by-size square and turns it, then gives every length as a fraction of the size. They ignore
 * the random source, so only the size and palette change the drawing. The palette supplies foil,
 * hull, trim and accent colours, while panels, booms and outlines use fixed colours. The
 * transforms stay on the painter when they return.
 */
#include "SpacecraftArt.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

void solarPanel(QPainter &p, QRectF rect)
{
    p.setPen(QPen(QColor(170, 180, 200), 2));
    p.setBrush(QColor(31, 60, 136));
    p.drawRect(rect);
    p.setPen(QPen(QColor(90, 120, 190), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(rect.left() + rect.width() * i / 4, rect.top()),
                   QPointF(rect.left() + rect.width() * i / 4, rect.bottom()));
    p.drawLine(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
}

}  // namespace

void satellite(QPainter &p, ArtRandom &, double s, const Palette &palette)
{
    // After the translate, every part is placed symmetrically about the origin. The rotation then
    // tilts the whole craft by 25°.
    p.translate(s / 2, s / 2);
    p.rotate(-25);
    p.setPen(QPen(QColor(120, 120, 120), 3));
    // The boom runs through both panels, which are drawn over it. Only its stretch between each
    // panel and the body, from 0.1 to 0.18 of the size, stays visible.
    p.drawLine(QPointF(-s * 0.42, 0), QPointF(s * 0.42, 0));
    solarPanel(p, QRectF(-s * 0.48, -s * 0.1, s * 0.3, s * 0.2));
    solarPanel(p, QRectF(s * 0.18, -s * 0.1, s * 0.3, s * 0.2));
    QLinearGradient foil(-s * 0.1, -s * 0.12, s * 0.1, s * 0.12);
    foil.setColorAt(0, QColor::fromRgba(palette.light).lighter(120));
    foil.setColorAt(0.3, QColor::fromRgba(palette.base));
    foil.setColorAt(1, QColor::fromRgba(palette.base).darker(160));
    p.setPen(QPen(QColor(110, 80, 10), 2));
    p.setBrush(foil);
    p.drawRect(QRectF(-s * 0.1, -s * 0.13, s * 0.2, s * 0.26));
    p.setBrush(QColor(230, 230, 230));
    // A chord from 180° spanning 180° is the lower half of the ellipse: a bowl opening upward,
    // sitting just above the body.
    p.drawChord(QRectF(-s * 0.08, -s * 0.26, s * 0.16, s * 0.12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0, -s * 0.2), QPointF(0, -s * 0.29));
}

void probe(QPainter &p, ArtRandom &, double s, const Palette &palette)
{
    p.translate(s / 2, s / 2);
    p.rotate(20);
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.drawLine(QPointF(0, 0), QPointF(s * 0.44, s * 0.2));
    // Two booms of different lengths; the small dark box sits at the end of the longer one.
    p.drawLine(QPointF(0, 0), QPointF(-s * 0.4, s * 0.28));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(s * 0.38, s * 0.16, s * 0.08, s * 0.08));
    p.setPen(QPen(QColor::fromRgba(palette.dark), 2));
    p.setBrush(QColor(190, 150, 60));
    p.drawRect(QRectF(-s * 0.09, -s * 0.02, s * 0.18, s * 0.16));
    // The gradient's centre lies above the dish, so the dish looks lit from above.
    QRadialGradient dish(QPointF(-s * 0.05, -s * 0.2), s * 0.3);
    dish.setColorAt(0, QColor::fromRgba(palette.light));
    dish.setColorAt(1, QColor::fromRgba(palette.base).darker(130));
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.setBrush(dish);
    p.drawEllipse(QPointF(0, -s * 0.12), s * 0.3, s * 0.12);
    p.drawLine(QPointF(0, -s * 0.12), QPointF(0, -s * 0.28));
}

void rocket(QPainter &p, ArtRandom &, double s, const Palette &palette)
{
    p.translate(s / 2, s / 2);
    p.rotate(35);
    // The flame is drawn first, so the fins and hull cover its top and it seems to leave the
    // nozzle.
    QRadialGradient flame(QPointF(0, s * 0.3), s * 0.16);
    flame.setColorAt(0, QColor(255, 255, 200));
    flame.setColorAt(0.5, QColor::fromRgba(palette.light));
    // The last stop is transparent. The ellipse reaches past the gradient radius, so the flame
    // fades out at its tip instead of ending in a hard edge.
    flame.setColorAt(1, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawEllipse(QPointF(0, s * 0.33), s * 0.09, s * 0.16);
    p.setBrush(QColor::fromRgba(palette.dark));
    for (int side : {-1, 1}) {
        QPolygonF fin{QPointF(side * s * 0.07, s * 0.08), QPointF(side * s * 0.17, s * 0.24),
                      QPointF(side * s * 0.07, s * 0.2)};
        p.drawPolygon(fin);
    }
    // The horizontal gradient darkens both edges and is brightest a little left of the middle,
    // which makes the hull look round.
    QLinearGradient hull(-s * 0.07, 0, s * 0.07, 0);
    hull.setColorAt(0, QColor::fromRgba(palette.base).darker(140));
    hull.setColorAt(0.4, QColor::fromRgba(palette.base));
    hull.setColorAt(1, QColor::fromRgba(palette.base).darker(170));
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.setBrush(hull);
    p.drawRect(QRectF(-s * 0.07, -s * 0.2, s * 0.14, s * 0.42));
    p.setBrush(QColor::fromRgba(palette.dark));
    p.drawPolygon(QPolygonF{QPointF(-s * 0.07, -s * 0.2), QPointF(0, -s * 0.4), QPointF(s * 0.07, -s * 0.2)});
    p.setBrush(QColor(120, 190, 255));
    p.drawEllipse(QPointF(0, -s * 0.08), s * 0.035, s * 0.035);
}
