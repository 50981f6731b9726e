#pragma once

#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"
#include "core/SimulationPreparation.h"

#include <string>
#include <vector>

// What the window shows after a preparation or an OK: which controls are enabled, which tabs are
// visible, the time-step hints and the camera distance box.
struct PreparationOutcome {
    bool ok = false;
    bool centerOfWindow = true;         // "Center of Window" checked: no body is the central body
    bool orbitProjectionEnabled = true; // bodies leave the xy-plane; when false the entry is unchecked too
    bool fieldEnabled = true;           // all motion in the xy-plane
    bool timeVisible = true;
    bool graphsTabVisible = false;
    bool fieldTabVisible = false;
    std::string decreaseHint;
    std::string increaseHint;
    // OK's own steps.
    bool readoutVisible = false;
    double distanceFraction = 0.6;
};

// What the preparation is given for these bodies: the switches of the controls (with those of the set-up
// no control shows), the drift texts, the periodic-position flags and the main view's size.
PreparationInput PreparationInputFor(const ProgramState &state, const std::vector<TCelObjData> &bodies,
                                     const SetupControls &controls);

// Builds the live collection from the checked body records of the grid and the controls' choices, copies
// the set-up's settings in, and draws the start state. The grid's checks have passed before. A refusal
// (bad drift text, overlapping bodies, values that cannot be computed) leaves no bodies and no prepared
// simulation, after its one message.
PreparationOutcome PrepareCelObjCollection(ProgramState &state, const std::vector<TCelObjData> &bodies,
                                           const SetupControls &controls);

// The OK button after the grid's checks: the preparation, then the readout decision, the camera distance
// box, "Reverse Orbits" cleared and the variable-time-interval notice once per VarDtHintPending.
PreparationOutcome ConfirmSetup(ProgramState &state, const std::vector<TCelObjData> &bodies,
                                const SetupControls &controls);

// Which centre-of-mass drift text (0 vx, 1 vy, 2 vz) is not a number, or -1: where a refused OK puts
// the focus.
int FirstBadDriftText(const SetupControls &controls, NumberLocale locale);

// Whether the readout has something to show: speed, acceleration, distance or energy switched on.
bool OrbitDataToShow(const TCollectionOptions &options);
