#pragma once

#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"

#include <vector>

// A set-up as a saved file holds it, taken from where the user changes it: the grid's body rows, the
// drawer's choices, the set-up record (which the menus, the controls and the settings dialogs write
// beside the live collection) and the camera. What a run changes as it goes (positions, time, the
// variable step) is no part of it, so a run alone never makes a set-up differ from the one it started as.
struct SetupSnapshot {
    std::vector<TCelObjData> bodies;  // the grid's body rows, texts as typed
    SetupControls drawer;             // the drawer's choices; what the program enables and lists left out
    TSimulationData record;           // switches and settings; its bodies are the grid's
    float cameraPhi = 0.0f;           // rad
    float cameraDistance = 0.0f;      // m; 0 until a preparation puts the camera at its default distance
    std::vector<bool> periodicPositions;  // of the built bodies; empty until a preparation builds them

    friend bool operator==(const SetupSnapshot &, const SetupSnapshot &) = default;
};

// drawer: the drawer's choices (ParametersDrawer::choices).
SetupSnapshot TakeSetupSnapshot(const ProgramState &state, std::vector<TCelObjData> bodies, SetupControls drawer);

// After a preparation, in the snapshot of the set-up last opened or saved: what that set-up left to the
// preparation (the camera distance, the periodic positions of the bodies built from a file) becomes what
// the preparation chose, so that choice is not taken for a change.
void KeepPreparedDefaults(SetupSnapshot &saved, const SetupSnapshot &prepared);
