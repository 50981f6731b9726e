#pragma once

#include <cstdint>
#include <string>

// The plain name, in the user's language, of the named colour nearest to a 32-bit ARGB colour (the alpha is
// not looked at), for a listener who cannot see it: "Blue" for 0xFF0000FF, "Grey" for 0xFF808080, "Light
// cyan" for the Moon's pale blue.
std::string ColourName(uint32_t argb);
