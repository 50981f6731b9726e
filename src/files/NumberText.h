#pragma once

#include "core/NumberLocale.h"

#include <string>

// A floating-point field as a simulation file stores it: at most 15 significant digits, trailing zeros
// dropped, plain notation for 1e-4 <= |x| < 1e15, otherwise mantissa, "E" and exponent (6.674E-11);
// the writer's decimal separator, never a thousands separator. A single is widened first, so 0.6f
// gives 0.600000023841858; 15 digits bring every single back.
std::string FileNumberText(double x, NumberLocale locale);

// The same form with the fewest digits that read back to exactly x (up to 17), for the fields a file
// stores as doubles: a reopened simulation steps with the time step and G it was saved with.
// 4.557545617624197e-34 gives 4.557545617624197E-34 where FileNumberText gives 4.5575456176242E-34.
std::string ShortestFileNumberText(double x, NumberLocale locale);

// The text with its first separator of the other kind made the reader's: under "." the first ","
// becomes "."; under "," the first "." becomes ","; any other separator leaves the text alone.
std::string AdjustDecimalSeparator(const std::string &Text, NumberLocale locale);
