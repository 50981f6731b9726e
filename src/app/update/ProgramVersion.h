#pragma once

#include "core/Version.h"

// This program's version as one integer, major x 100 + minor (3.11 is 311); a larger number is newer.
inline constexpr int ProgramVersionNr = VersionMajor * 100 + VersionMinor;
