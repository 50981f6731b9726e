#pragma once

#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"
#include "files/CameraSettings.h"
#include "files/SimulationFile.h"

#include <QString>

#include <functional>

class UserFolders;

// New Simulation, Open, the command-line open and Save as, on the program's state: what they reset,
// read and write. The window shows what they return (the caption, the controls) and fills the grid from
// the set-up record.

// The captions in the user's language: "Zentavo - Untitled" for a new simulation, "Zentavo - " and the
// file's name without folder and extension for one opened or saved.
QString UntitledCaption();
QString CaptionFor(const QString &path);
// The set-up's name the caption shows: "Untitled" (translated) for a new simulation, the file's name otherwise.
QString SetupName(const QString &caption);

// Resets everything to an empty set-up: no bodies, a fresh camera, the new-simulation switches, the
// computed time-step constant and periodic-drawing interval, a random star picture. Returns what the
// menus and the drawer are to show.
SetupControls NewSimulation(ProgramState &state);

// A simulation file read aside from the program's state, so that a file that cannot be read changes
// nothing on screen.
struct OpenedFile {
    bool read = false;
    TSimulationData setup;
    CameraSettings camera;
};
// Reads the file with the reader `choice` picks into a record emptied as Open empties the set-up. A
// damaged file or a refused extension shows its message and leaves the program's state as it was.
OpenedFile ReadSimulation(const ProgramState &state, const QString &path, ReaderChoice choice);

enum class BackgroundChoice { DrawNew, Keep };
// Open's reset with a file that was read: no simulation, no bodies, the file's set-up record and
// camera. Returns the fill sequence's values for the menus and the drawer.
SetupControls TakeOpenedFile(ProgramState &state, OpenedFile file, BackgroundChoice background);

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
SaveOutcome SaveSimulation(ProgramState &state, const QString &path, const UserFolders &folders);

// Before New, Open or the program's end discard a set-up that differs from the one last opened or
// saved: asks "Save changes to "NAME"?". Returns whether the command may go on: after Save only when
// save() saved, after Discard always, after Cancel never.
bool MayDiscardSetup(const QString &name, const std::function<bool()> &save);
