#pragma once

#include "core/NumberLocale.h"

#include <optional>
#include <string>
#include <vector>

// The axes of a graph as numbers and texts, apart from any drawing: the ranges the data call for, the
// steps between labels and the label texts.

struct AxisRange {
    double minimum = 0.0;
    double maximum = 1.0;
};

// The smallest and largest finite value seen; none when no value was finite.
class DataExtremes {
public:
    void add(double value);
    void add(const DataExtremes &other);
    bool any() const { return m_any; }
    double smallest() const { return m_smallest; }
    double largest() const { return m_largest; }

private:
    bool m_any = false;
    double m_smallest = 0.0;
    double m_largest = 0.0;
};

// The vertical axis: 1.2 x the extremes, widened so that the zero line is always in view (an axis that
// would start above 0 starts at -0.1 x its maximum, one that would end below 0 ends at -0.1 x its
// minimum). Data that give no span (none, or all 0) get the range -0.1 to 1.
AxisRange LeftAxisRange(const DataExtremes &values);

// The time axis spans the recorded times; a single time spans from 0 to it, no time from 0 to 1.
AxisRange TimeAxisRange(const DataExtremes &times);

// The distance between labels: a fifth of the span, rounded to 1, 2 or 5 times a power of ten.
double AxisIncrement(const AxisRange &range);

// The multiples of increment within the range, in increasing order (0 exactly when in range).
std::vector<double> AxisTickValues(const AxisRange &range, double increment);

// How an axis writes its labels: "#,##0.###" (thousands separated, at most three decimals) until its values
// call for powers of ten ("1.5x10" with a raised 7); once switched, the axis keeps the power form.
enum class LabelForm { Plain, PowerOfTen };

// The power form is needed above 1e6, and below an increment of 0.001, where three decimals would write
// neighbouring labels alike.
LabelForm NextLabelForm(LabelForm current, const AxisRange &range, double increment);

// A label as it is drawn: the text, and for the power form the exponent raised after it.
struct AxisLabel {
    std::string text;
    std::string exponent;

    friend bool operator==(const AxisLabel &, const AxisLabel &) = default;
};

// The thousands separator goes with the decimal separator: "," beside ".", "." beside ",".
AxisLabel AxisLabelText(double value, LabelForm form, NumberLocale locale);

// The time axis carries no label at its origin: that place belongs to the vertical axis.
std::optional<AxisLabel> TimeAxisLabelText(double value, LabelForm form, NumberLocale locale);
