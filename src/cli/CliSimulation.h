#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "core/RunLoop.h"
#include "core/TCelObjCollection.h"
#include "files/CameraSettings.h"

#include <string>

// A simulation the headless runner opened and prepared, as the program's Open and OK leave it: the set-up
// record, the live collection and the camera the file stored (its distance filled in when it had none).
struct CliSimulation {
    TSimulationData setup;
    TCelObjCollection collection;
    CameraSettings camera;
};

// Exit statuses of the runner's commands.
namespace CliExit {
inline constexpr int Ok = 0;
inline constexpr int Collision = 1;
inline constexpr int Refused = 2;  // bad arguments, or a file that cannot be read, checked or prepared
inline constexpr int Stopped = 3;  // the run's numbers grew beyond what can be computed
}

// The decimal separator of the user's locale, which files are read and written with, as the program does.
NumberLocale UserNumberLocale();

// Opens fileName with the reader its extension names, in the user's locale, normalises and checks the
// bodies as OK does and prepares the collection; messages go through the message sink. Returns CliExit::Ok or CliExit::Refused.
int LoadAndPrepare(const std::string &fileName, CliSimulation &simulation);
// The part after the reading: simulation.setup and camera hold what a file gave (read in locale).
int PrepareRead(CliSimulation &simulation, NumberLocale locale);

// The record a new simulation starts from, before a file is read into it: New Simulation's settings
// and switches.
void ResetForOpen(TSimulationData &setup);

// Whether a tick ended the run, with the program's message for it: CliExit::Stopped when its numbers
// could no longer be computed, CliExit::Collision after a collision, else CliExit::Ok.
int ReportEndOfRun(const TickResult &tick, const TCelObjCollection &collection);
