#pragma once

#include "ArtPainting.h"

// Surfaces of planets and moons, painted over the disc of radius r about c (the caller clips to the body's
// outline and adds the light). Each one is what a student knows the body by.
using Surface = void (*)(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);

void crateredSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void smoothSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void rayedSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void mariaSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void groovedSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void speckledSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void brightSpotSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void redPoleSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void stickneySurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void crackedIceSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void heartSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void volcanicSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void marsSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void earthSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void cloudSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void beltSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
void jovianSurface(QPainter &p, ArtRandom &rng, QPointF c, double r, const Palette &palette);
