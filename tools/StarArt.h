#pragma once

#include "ArtPainting.h"

// The star presets, each centred in a picture of the given size and told apart as a student knows them:
// the Sun in its corona, a red supergiant filling the picture with large mottled cells, a small sharp red
// dwarf, a white dwarf as a small hard white disc, a neutron star as a tiny point in a blue glow.
void sunStar(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void redSupergiant(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void redDwarf(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void whiteDwarf(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
void neutronStar(QPainter &p, ArtRandom &rng, double size, const Palette &palette);
