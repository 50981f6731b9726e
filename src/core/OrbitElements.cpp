#include "core/OrbitElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The specific energy is the difference of two terms of size mu / r; within this share of that size it is
// rounding, and the orbit a parabola (a body given exactly the escape speed).
constexpr double ParabolicShare = 1e-12;

struct TwoBodyEnergy {
    bool defined = false;  // false without mass, at zero distance, or beyond the double range
    double specific = 0.0;  // J/kg
    bool parabolic = false;
    bool bound() const { return defined && !parabolic && specific < 0.0; }
};

TwoBodyEnergy energyOf(double distance, double speed2, double mu)
{
    const double potential = mu / distance;
    if (!(mu > 0.0) || !(distance > 0.0) || !std::isfinite(potential) || !std::isfinite(speed2))
        return {};
    const double specific = 0.5 * speed2 - potential;
    return {true, specific, std::fabs(specific) <= ParabolicShare * potential};
}

std::optional<double> valueIfFinite(double x)
{
    return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

TMYPoint3D cross(const TMYPoint3D &a, const TMYPoint3D &b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// Body j can be body i's primary: at least as heavy, and of equal mass only when it comes first.
bool canBePrimary(const std::vector<TCelObj2D> &bodies, size_t j, size_t i)
{
    return j != i && (bodies[j].Mass > bodies[i].Mass || (bodies[j].Mass == bodies[i].Mass && j < i));
}

double muOf(double G, const TCelObj2D &a, const TCelObj2D &b)
{
    return G * (static_cast<double>(a.Mass) + static_cast<double>(b.Mass));
}

} // namespace

OrbitElements TwoBodyElements(const TMYPoint3D &r, const TMYPoint3D &v, double mu)
{
    OrbitElements elements;
    const double distance = r.Length();
    const double speed2 = v.DotProduct(v);
    const TwoBodyEnergy energy = energyOf(distance, speed2, mu);
    if (!energy.defined)
        return elements;
    elements.bound = energy.bound();
    const TMYPoint3D h = cross(r, v);
    const double h2 = h.DotProduct(h);
    const TMYPoint3D eccentricityVector = (r * (speed2 - mu / distance) - v * r.DotProduct(v)) * (1.0 / mu);
    const double e = energy.parabolic ? 1.0 : eccentricityVector.Length();
    elements.eccentricity = valueIfFinite(e);
    // From the angular momentum, q stays exact for every conic, also where a (1 - e) would cancel.
    elements.periapsis = valueIfFinite(h2 / mu / (1.0 + e));
    if (h2 > 0.0)
        elements.inclination = std::acos(std::clamp(h.Z / std::sqrt(h2), -1.0, 1.0)) * 180.0 / std::numbers::pi;
    if (energy.parabolic)
        return elements;
    const double a = -mu / (2.0 * energy.specific);
    elements.semiMajorAxis = valueIfFinite(a);
    if (elements.bound) {
        elements.period = valueIfFinite(2.0 * std::numbers::pi * std::sqrt(a / mu) * a);
        elements.apoapsis = valueIfFinite(a * (1.0 + e));
    }
    return elements;
}

PrimaryChoice PrimaryOf(const std::vector<TCelObj2D> &bodies, size_t i, double G)
{
    PrimaryChoice choice;
    int32_t heaviest = -1;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < bodies.size(); ++j) {
        if (!canBePrimary(bodies, j, i))
            continue;
        if (heaviest < 0 || bodies[j].Mass > bodies[size_t(heaviest)].Mass)
            heaviest = static_cast<int32_t>(j);
        const double distance = bodies[i].NewPos.Distance(bodies[j].NewPos);
        const TMYPoint3D v = bodies[i].v - bodies[j].v;
        if (distance < nearest && energyOf(distance, v.DotProduct(v), muOf(G, bodies[i], bodies[j])).bound()) {
            nearest = distance;
            choice = {static_cast<int32_t>(j), true};
        }
    }
    if (choice.primary < 0)
        choice.primary = heaviest;
    return choice;
}

void FindOrbitElements(const std::vector<TCelObj2D> &bodies, double G, std::vector<OrbitElements> &out)
{
    out.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        const PrimaryChoice choice = PrimaryOf(bodies, i, G);
        if (choice.primary < 0) {
            out[i] = OrbitElements{};
            continue;
        }
        const TCelObj2D &body = bodies[i], &primary = bodies[size_t(choice.primary)];
        out[i] = TwoBodyElements(body.NewPos - primary.NewPos, body.v - primary.v, muOf(G, body, primary));
        out[i].primary = choice.primary;
    }
}
