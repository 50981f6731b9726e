#pragma once

#include "core/TCelObj2D.h"
#include "core/TMYPoint3D.h"

#include <cstdint>
#include <optional>
#include <vector>

// The osculating two-body orbit of a body about its primary, from their relative position r (m) and
// velocity v (m/s), with mu = G (m + m_primary) (m^3/s^2):
//   specific energy  eps = v^2 / 2 - mu / |r| (J/kg); bound when eps < 0
//   eccentricity     e = |(v^2 - mu / |r|) r - (r . v) v| / mu
//   semi-major axis  a = -mu / (2 eps) (m; negative on a hyperbola)
//   period           T = 2 pi sqrt(a^3 / mu) (s; bound orbits only)
//   periapsis        q = h^2 / (mu (1 + e)) with h = |r x v| (m)
//   apoapsis         Q = a (1 + e) (m; bound orbits only)
//   inclination      i = acos(h_z / h) (degrees from the xy-plane; 0 to 180, above 90 retrograde)
// An energy within a rounding error of zero is parabolic: e = 1, no semi-major axis, not bound. An element
// without a value (no period on an open orbit, no inclination without angular momentum, nothing at all
// without mass or distance) is empty, never NaN or infinite.
struct OrbitElements {
    int32_t primary = -1;  // index of the body it goes round or escapes from; -1: none at least as heavy
    bool bound = false;
    std::optional<double> semiMajorAxis;  // m
    std::optional<double> eccentricity;
    std::optional<double> period;     // s
    std::optional<double> periapsis;  // m
    std::optional<double> apoapsis;   // m
    std::optional<double> inclination;  // degrees
};

// The elements of the relative motion r, v about a mass whose mu is given; primary stays -1.
OrbitElements TwoBodyElements(const TMYPoint3D &r, const TMYPoint3D &v, double mu);

// The body that body i goes round: among the other bodies at least as heavy (of equal masses the earlier
// row), the nearest one to which its two-body energy is negative. A body bound to none of them escapes
// from the heaviest of them (of equal masses the earlier row). primary is -1 when there is none: the
// heaviest body, or a lone one.
struct PrimaryChoice {
    int32_t primary = -1;
    bool bound = false;
};
PrimaryChoice PrimaryOf(const std::vector<TCelObj2D> &bodies, size_t i, double G);

// The elements of every body about its primary, from NewPos and v; out takes one entry per body and
// allocates only when it grows.
void FindOrbitElements(const std::vector<TCelObj2D> &bodies, double G, std::vector<OrbitElements> &out);
