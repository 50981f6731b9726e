#pragma once

#include "core/DataRecords.h"
#include "core/TCelObjCollection.h"

#include <cmath>
#include <string>
#include <vector>

// The bodies as the field view sees them: screen centres (logical pixels, y downwards, placed by
// FieldBodiesFromAbove), masses, drawn image sizes and names, with G, the metres per pixel and the view
// size. Plain data in a structure of arrays, filled once per drawing, so a trace evaluates the field of
// every body without touching the collection.
//
// Field at P: F = -sum_i G m_i (P - S_i) / r_i^3 x (m/px), r_i = |P - S_i| x (m/px) (N/kg).
struct FieldModel {
    std::vector<float> x;           // px, body centre
    std::vector<float> y;           // px
    std::vector<float> mass;        // kg, single precision like the body's
    std::vector<double> gm;         // G x mass, m^3/s^2
    std::vector<float> imageWidth;  // px, the body's image on the main view (enlarged by ImageScale)
    std::vector<float> imageScale;
    std::vector<std::string> names;
    double metresPerPixel = 1.0;  // ScaleFactor / W
    float W = 0.0f;               // px, the field view's size
    float H = 0.0f;
    float maxMass = 0.0f;  // kg, the largest mass, 0 without bodies

    size_t size() const { return x.size(); }
    // px, the radius of body i's disc without the image's enlargement (a scale of 0 enlarges nothing).
    float drawnRadius(size_t i) const { return imageWidth[i] / (2 * (imageScale[i] > 0.0f ? imageScale[i] : 1.0f)); }
    void addBody(const std::string &name, TPointF centre, float bodyMass, float width, float scale, double G);
};

// The largest Mass of the collection (kg), 0 for an empty one.
float MaxMass(const TCelObjCollection &collection);

// Length of a single-precision vector, formed in double so that a very weak field does not underflow to 0.
inline float VectorLength(float x, float y)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

// Field vector at P in N/kg, in screen orientation (y downwards): it points towards the masses.
TPointF FieldAtScreenPoint(const FieldModel &model, TPointF P);
// Gravitational potential at P in J/kg (negative).
double PotentialAtScreenPoint(TPointF P, const FieldModel &model);
// sum -(m_i / maxMass) / d_i with d_i in pixels: a potential without units, for choosing contours.
float RelativePotential(const FieldModel &model, float x, float y);
// True unless 0 < x < W and 0 < y < H; also true for coordinates that are not finite.
bool OutsideViewport(const FieldModel &model, TPointF P);
// RelativePotential at the right edge of body i's image.
float EdgePotential(int body, const FieldModel &model);
// The bodies that set the line counts and contour levels: those whose centres lie inside the view, so that
// a heavy body off screen does not leave the view without lines or contours; all of them when none does.
std::vector<int> DecidingBodies(const FieldModel &model);
// The largest mass of the deciding bodies (kg): maxMass unless the heaviest body lies outside the view.
float ReferenceMass(const FieldModel &model);
// The deciding body whose EdgePotential is lowest (the first on ties); the first deciding body when none
// is below 0 (body 0 when all decide).
int IndexOfDeepestPotential(const FieldModel &model);
// Bisection for RelativePotential = level along the vertical line x from y = A to y = B (at most 30
// halvings, stopping at a half-width below 0.005 px). Returns y, or 0 when there is no crossing (a
// crossing exactly at y = 0 counts as none).
float FindLevelCrossing(const FieldModel &model, float A, float B, float x, float level);
