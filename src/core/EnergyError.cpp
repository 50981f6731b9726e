#include "core/EnergyError.h"

#include "core/RunQuantities.h"

#include <cmath>

double TotalEnergy(const TCelObjCollection &c)
{
    double kinetic = 0.0;
    for (const auto &body : c.AllCelObj)
        kinetic += KineticEnergy(body);
    return kinetic + PotentialEnergy(c);
}

void TakeStartEnergy(TCelObjCollection &c)
{
    c.StartEnergy = TotalEnergy(c);
}

void CarryStartEnergy(TCelObjCollection &c, double energyBefore)
{
    c.StartEnergy += TotalEnergy(c) - energyBefore;
}

std::optional<double> EnergyError(const TCelObjCollection &c)
{
    if (c.StartEnergy == 0.0 || !std::isfinite(c.StartEnergy))
        return std::nullopt;
    return std::fabs(TotalEnergy(c) - c.StartEnergy) / std::fabs(c.StartEnergy);
}
