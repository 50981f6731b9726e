#pragma once

#include "ArtPainting.h"

// The spacecraft presets, each filling a picture of the given size: a satellite with two solar panels, a
// space probe with its dish and booms, a rocket with its flame. The palette gives body, trim and accent.
void satellite(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void probe(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void rocket(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
