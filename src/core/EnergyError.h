#pragma once

#include "core/TCelObjCollection.h"

#include <optional>

// The readout's "Energy error": |E - E0| / |E0|, how far the total energy E = sum K + U (J, as
// RunQuantities.h forms K and U) has moved from E0, the collection's StartEnergy. Gravity keeps E, so
// this is what the integration has lost since the preparation.
double TotalEnergy(const TCelObjCollection &collection);
// E0 := E, at preparation.
void TakeStartEnergy(TCelObjCollection &collection);
// Moves E0 by what a change the user made on purpose (a velocity, G) did to E, which was energyBefore
// (J) before it, so that the error still shows only what the integration lost.
void CarryStartEnergy(TCelObjCollection &collection, double energyBefore);
// None when E0 is zero or not finite: there is nothing to compare with.
std::optional<double> EnergyError(const TCelObjCollection &collection);
