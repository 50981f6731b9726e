#pragma once

#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"

#include <QString>

class UserFolders;

// New Simulation, Open, the command-line open and Save as, on the program's state: what they reset,
// read and write. The window shows what they return (the caption, the controls) and fills the grid from
// the set-up record.

inline const QString UntitledCaption = QStringLiteral("Zentavo - Untitled");
// "Zentavo - " and the file's name without folder and extension.
QString CaptionFor(const QString &path);

// Resets everything to an empty set-up: no bodies, a fresh camera, the new-simulation switches, a random
// star picture. Returns what the menus and the drawer are to show.
SetupControls NewSimulation(ProgramState &state);

enum class BackgroundChoice { DrawNew, Keep };
// Open's reset before a file is read: no simulation, an emptied set-up record, no bodies.
void ResetForOpen(ProgramState &state, BackgroundChoice background);

struct OpenOutcome {
    bool read = false;
    QString caption;           // set before reading, so a damaged file leaves its name in the caption
    SetupControls controls;    // to show when read; the grid is filled from the set-up record
};
// Reads the file with the reader its extension names (".simx" or ".sim", compared exactly) into the
// set-up record and the camera, after ResetForOpen. Any other extension: "Wrong file format." and the
// caption "Zentavo - Untitled".
OpenOutcome OpenSimulation(ProgramState &state, const QString &path);

// The fill sequence's values for the menus and the drawer, from the set-up record and the camera.
SetupControls ControlsFromSetup(const ProgramState &state);

// Save as: the name the dialog proposes, inside "My Simulations".
QString ProposedSaveName(const QString &caption, const UserFolders &folders);
struct SaveOutcome {
    bool saved = false;
    QString caption;  // the new caption when saved
};
// Refuses the activity levels with the two-line warning; otherwise writes the prepared simulation as
// it is on screen. A refused or failed save changes nothing.
SaveOutcome SaveSimulation(ProgramState &state, const QString &path);
