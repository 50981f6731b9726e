#pragma once

#include "core/IntegratorKernel.h"

// The fourth-order position-extended Forest-Ruth-like scheme (PEFRL; Omelyan, Mryglod and Folk,
// Comput. Phys. Commun. 146 (2002) 188) on the kernel's packed state. One step of dt:
//
//   x += xi h v,  v += (1 - 2 lambda) h/2 a(x),  x += chi h v,  v += lambda h a(x),
//   x += (1 - 2 (chi + xi)) h v,  v += lambda h a(x),  x += chi h v,  v += (1 - 2 lambda) h/2 a(x),
//   x += xi h v
//
// with h = dt, xi = 0.1786178958448091, lambda = -0.2123418310626054, chi = -0.06626458266981849: four
// force evaluations a step, symplectic and symmetric in time, so the energy error stays bounded and a
// run with negated velocities retraces its steps. Positions and velocities both belong to the step's
// end. The collision test follows every step, at those positions; it skips the pairs' distances while the
// bodies cannot have come close enough since it last looked.
namespace Symplectic4 {

inline constexpr double Xi = 0.1786178958448091;
inline constexpr double Lambda = -0.2123418310626054;
inline constexpr double Chi = -0.06626458266981849;

// The accelerations at the present positions into newA (one of the kernel's instruction sets); its
// collision answer is for those positions, which here lie inside a step, so it is not used.
using Accelerate = bool (*)(IntegratorKernel::State &);
// Whether any two bodies overlap at the present positions, decided as BodiesCollide decides it; when
// none do, also the smallest squared distance between two of them (m^2).
using Collide = bool (*)(const IntegratorKernel::State &, double &closestSquared);

Collide CollisionTestFor(IntegratorKernel::InstructionSet set);

// The squared distance below which two bodies collide: for every d2 >= 0, d2 < it exactly when
// sqrt(d2) < touch. The kernel fills State::touchSquared with it, so the test needs no root.
double CollisionThreshold(double touch);

// Up to maxSteps steps, noting the positions the path wants; returns the number done, the last of them
// colliding when collided is set. Leaves a and newA both holding the accelerations at the final
// positions, for the readout and arrows.
int RunSteps(IntegratorKernel::State &s, double dt, int maxSteps, Accelerate accelerate, Collide collide,
             BatchPath &path, bool &collided);

} // namespace Symplectic4
