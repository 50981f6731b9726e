#pragma once

#include <cstdint>

// How far colours stand apart, measured as WCAG 2 does, over 32-bit ARGB colours taken as opaque (the alpha
// is not looked at). For a body's colour drawn on a chart, or a text on a theme's ground: either must stand
// out from what lies behind it.

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(uint32_t argb);

// (lighter luminance + 0.05) / (darker luminance + 0.05): 1 for two equal colours, 21 for black on white.
double ContrastRatio(uint32_t a, uint32_t b);

// colour when it has at least minRatio against ground; otherwise the nearest shade of it with the same hue
// and saturation that has: darker on a ground from which black stands out more than white, lighter on a
// darker ground (as far as black or white when even they fall short). Keeps colour's alpha.
uint32_t ShadeForContrast(uint32_t colour, uint32_t ground, double minRatio);

// Black or white, whichever stands out more from ground: for text drawn straight on a picture.
uint32_t ReadableTextOn(uint32_t ground);
