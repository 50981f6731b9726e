#pragma once

#include "core/TCelObjCollection.h"

#include <cmath>
#include <memory>
#include <string>

// A star of one solar mass with n - 1 light planets on circular orbits 0.4 AU apart, each a quarter
// turn further round than the one inside it: stable for far longer than a benchmark runs, no collision.
inline std::unique_ptr<TCelObjCollection> makeSystem(int n, double stepFactor = 1,
                                                      IntegratorScheme scheme = IntegratorScheme::Standard)
{
    auto c = std::make_unique<TCelObjCollection>();
    c->Integrator = scheme;
    const double starMass = 2e30, au = 1.496e11;
    c->AddCelObjToCollection({"Star", "2e30", "700000", "0", "0", "0", "0", "0", "0", "1"}, NumberLocale::point());
    for (int k = 1; k < n; ++k) {
        const double r = 0.4 * au * (k + 1), angle = 1.5707963 * k;
        const double speed = std::sqrt(c->G * starMass / r);
        const auto text = [](double x) { return std::to_string(x); };
        c->AddCelObjToCollection({"P" + std::to_string(k), "1e24", "6000", text(r * std::cos(angle) / 1000),
                                  text(r * std::sin(angle) / 1000), "0", text(-speed * std::sin(angle)),
                                  text(speed * std::cos(angle)), "0", "1"},
                                 NumberLocale::point());
    }
    // A thousandth of a day per step: a tick then covers 1.5 days of the inner planet's 261-day year.
    c->DeltaT = 86.4 * stepFactor;
    c->Initialize(800, 600);
    c->TransformPositionsToCentralBodyRelative(c->CentralCelObj);
    return c;
}

