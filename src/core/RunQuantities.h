#pragma once

#include "core/TCelObjCollection.h"

// The numbers a run shows and writes: the orbit readout, the graphs' samples and the runner's CSV.
// Their lengths never overflow on the way to a representable result: sqrt(x^2 + y^2 + z^2) squares
// past the double range once a component passes about 1e154, so there the length is formed scaled by
// its largest component. The integrator keeps its own unscaled distance, on which its orbits depend.
//
// Kinetic energy K = s (s (m / 2)) with s = |v| and the body's single-precision mass m (J); potential
// energy U = -sum_{p<q} G m_p m_q / |P_q - P_p| (J).

// |P|: the plain root of the sum of squares wherever that sum is a normal double (the digits runs have
// always shown), the scaled form where the squares would overflow or underflow.
double ShownLength(const TMYPoint3D &P);
inline double ShownDistance(const TMYPoint3D &A, const TMYPoint3D &B) { return ShownLength(A - B); }

double KineticEnergy(const TCelObj2D &body);
double PotentialEnergy(const TCelObjCollection &collection);

// Whether every number the run can show or write for its present state is finite, whichever of them
// are switched on now (the Show menu may switch any on between ticks): the time and time step, every
// speed, relative speed and acceleration, every distance between bodies and to the centre of mass,
// the kinetic, potential and total energies, and the energy error.
bool ShownNumbersAreFinite(const TCelObjCollection &collection);
