#pragma once

#include "core/NumberLocale.h"

#include <string>

// A number a dialog wrote into an edit, kept with the exact value behind its rounded text. Reading the
// edit back while it still holds that text gives the exact value, so that confirming a dialog without
// typing changes nothing, however few digits the text shows.
struct ShownNumber {
    double exact = 0.0;
    std::string text;

    // The number in `typed`: the exact value while the text is the one written, else the text parsed
    // with the tolerant parser. False when the text is not a number.
    bool read(const std::string &typed, double &value, NumberLocale locale) const;
};
