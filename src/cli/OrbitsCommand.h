#pragma once

#include <string>
#include <vector>

// `zentavo-cli orbits FILE [--ticks N] [--csv OUT]`; args are the words after "orbits". Returns the exit status.
int RunOrbitsCommand(const std::vector<std::string> &args);
