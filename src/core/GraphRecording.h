#pragma once

#include "core/RunQuantities.h"
#include "core/TCelObjCollection.h"

#include <cstddef>
#include <cstdint>

// The time series the four graphs plot, recorded once per timer tick while graphs are on: the time, each
// body's speed (m/s), acceleration (m/s^2) and kinetic energy (J), the potential and total energy of the
// system (J) and the distances (km) between bodies 1-2 and, with exactly three bodies, 1-3 and 2-3.
// The numbers are those of RunQuantities.h.
// Every sample goes into every series that exists, so index i of each belongs to time sample i; when the
// series are full, all of them stop growing on the same tick. UI thread only: the charts read the series
// only while the run is stopped.

inline constexpr int32_t GraphSeriesCapacity = 5000;
inline constexpr size_t MaxBodiesWithGraphs = 3;

// (Re)creates, empty, every series of the current bodies with GraphSeriesCapacity samples: the time,
// energy and per-body series always, the 1-2 distance with two bodies or more, 1-3 and 2-3 with exactly
// three. The series a set-up of these bodies does not record get no capacity.
void CreateAxisData(TCelObjCollection &collection);

// Adds one sample to every series, without allocating. The tick calls it after its batch of steps,
// also when a collision ended the batch early.
void SaveAxisData(TCelObjCollection &collection);

// The drawer's "Graphs" check box for a set-up of bodyCount bodies: graphs exist for at most three
// bodies, so above that the box is disabled and unchecked; otherwise it keeps the user's choice.
struct GraphsCheckBoxState {
    bool enabled = true;
    bool checked = false;
};
GraphsCheckBoxState GraphsCheckBoxRule(size_t bodyCount, bool checked);
