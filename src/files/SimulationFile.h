#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "files/CameraSettings.h"

#include <string>

// Which reader a file's name chooses. Open's dialog: ".simx" or ".sim", compared exactly, and any other
// extension is refused. The command line: ".sim" in any letter case is an older file, any other name a
// ".simx" file, so that a file renamed by a desktop or a case-blind disk still opens.
enum class ReaderChoice { ExactExtension, SimxUnlessSim };

// Opens a simulation file with the reader its name chooses. A refused extension shows "Wrong file
// format." and reads nothing. Returns whether the file was read.
bool OpenSimulationFile(const std::string &FileName, TSimulationData &SimulationData, CameraSettings &Camera,
                        NumberLocale locale, ReaderChoice choice = ReaderChoice::ExactExtension);
