#pragma once

#include "graphs/ChartAxes.h"

#include <ostream>

// Shows a label in a failed expectation as the text with its exponent after a caret.
inline void PrintTo(const AxisLabel &label, std::ostream *os)
{
    *os << '"' << label.text << (label.exponent.empty() ? "" : "^" + label.exponent) << '"';
}
