#pragma once

#include "core/TCelObjCollection.h"

#include <string>

// The screen-free part of one timer tick: up to 1500 integration steps stopping at a collision, the
// orbit-projection count, the graphs' sample (when ShowGraph is on, see GraphRecording.h), the variable
// time step, and the display positions with their trail samples (the tick's end, and before it where
// the path turned within the batch).
// The program draws after it; the headless runner writes its readout row after it.
struct TickResult {
    int stepsDone = 0;
    bool collided = false;
    int32_t collObj1 = -1;
    int32_t collObj2 = -1;
    // Not empty when the run can no longer be computed (positions or velocities turned non-finite): the
    // text says why. The tick then stored no display positions and no trail sample, so the last picture
    // stays valid; the caller stops the run and shows the text.
    std::string failure;

    bool failed() const { return !failure.empty(); }
};

TickResult RunTick(TCelObjCollection &collection);

// Whether the tick that just ran is a periodic moment (arrows, periodic positions, lines from the centre
// of mass): r = round(Time) mod round(InterMedPosInterval), rounded halves to even in 64-bit integers;
// true when DeltaT x 1505 > r or that comparison is undecided. An interval that rounds to 0 counts as 1 s.
bool IsPeriodicMoment(const TCelObjCollection &collection);
