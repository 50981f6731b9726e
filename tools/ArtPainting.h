#pragma once

#include "ArtRandom.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

// The painting steps the body pictures share: colours, scattered marks and the light that makes a sphere.

// A body's three colours: the ground, its darker and its lighter marks.
struct Palette {
    QRgb base;
    QRgb dark;
    QRgb light;
};

QColor withAlpha(QRgb rgb, int alpha);

// A point spread evenly over the disc of radius r about c.
QPointF pointInDisc(ArtRandom &rng, QPointF c, double r);

// count soft ellipses of the colour, their radii between minR and maxR times r, scattered over the disc.
void blotches(QPainter &p, ArtRandom &rng, QPointF c, double r, int count, QRgb color, int alpha, double minR,
              double maxR);

// count craters, rims in the dark colour with the far inner wall lit, sizes up to maxSize times r.
void craters(QPainter &p, ArtRandom &rng, QPointF c, double r, int count, const Palette &palette,
             double maxSize = 0.14);

// Light from the upper left, dark at the limb: makes a flat disc a sphere.
void shade(QPainter &p, QPointF c, double r);

// Radial glow from colour at the centre to transparent at radius.
void glow(QPainter &p, QPointF centre, double radius, QColor colour);
