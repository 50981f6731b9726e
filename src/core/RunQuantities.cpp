#include "core/RunQuantities.h"

#include "core/EnergyError.h"

#include <cmath>
#include <limits>

double ShownLength(const TMYPoint3D &P)
{
    const double squares = P.DotProduct(P);
    if (squares >= std::numeric_limits<double>::min() && squares <= std::numeric_limits<double>::max())
        return std::sqrt(squares);
    return std::hypot(P.X, P.Y, P.Z);
}

double KineticEnergy(const TCelObj2D &body)
{
    // The mass stays the body's single-precision value, widened only here.
    const double s = ShownLength(body.v);
    return s * (s * (static_cast<double>(body.Mass) * 0.5));
}

double PotentialEnergy(const TCelObjCollection &c)
{
    double U = 0.0;
    const auto &b = c.AllCelObj;
    for (size_t p = 0; p + 1 < b.size(); ++p)
        for (size_t q = p + 1; q < b.size(); ++q)
            U -= c.G * static_cast<double>(b[p].Mass) * static_cast<double>(b[q].Mass) /
                 ShownDistance(b[q].NewPos, b[p].NewPos);
    return U;
}

bool ShownNumbersAreFinite(const TCelObjCollection &c)
{
    if (!std::isfinite(c.Time) || !std::isfinite(c.DisplayedTime) || !std::isfinite(c.DeltaT))
        return false;
    const auto &b = c.AllCelObj;
    for (size_t i = 0; i < b.size(); ++i) {
        if (!std::isfinite(ShownLength(b[i].a)) || !std::isfinite(ShownDistance(b[i].NewPos, c.CMObj.PosCM)))
            return false;
        for (size_t j = i + 1; j < b.size(); ++j)
            if (!std::isfinite(ShownDistance(b[i].v, b[j].v)) || !std::isfinite(ShownDistance(b[i].NewPos, b[j].NewPos)))
                return false;
    }
    // The kinetic energies are all positive and the potential ones all negative: a finite total has
    // finite terms (a speed that is not finite makes its kinetic energy, and so the total, not finite).
    if (!std::isfinite(TotalEnergy(c)))
        return false;
    const std::optional<double> error = EnergyError(c);
    return !error || std::isfinite(*error);
}
