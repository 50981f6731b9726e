#include "graphs/ChartAxes.h"

#include "core/DecimalText.h"
#include "core/MathRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PowerFormAbove = 1e6;
constexpr double SmallestPlainIncrement = 0.001;
constexpr int MaxTicks = 1000;  // guards against an increment that does not fit its range

// "#,##0.###": thousands separated, at most three decimals, trailing zeros and a bare separator dropped.
std::string plainText(double value, NumberLocale locale)
{
    const char separator = locale.decimalSeparator;
    std::string text = FixedText(value, 3, separator);
    if (!NonFiniteText(value).empty())
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == separator)
        text.pop_back();
    const char group = separator == ',' ? '.' : ',';
    const size_t start = text[0] == '-' ? 1 : 0;
    const size_t end = std::min(text.find(separator), text.size());
    for (size_t pos = end; pos > start + 3; pos -= 3)
        text.insert(pos - 3, 1, group);
    return text;
}

// "#.#x10E-#": one digit before the separator and at most one after, then x10 with the exponent raised.
AxisLabel powerText(double value, NumberLocale locale)
{
    const std::string scientific = ScientificText(value, 1, true, locale.decimalSeparator);
    const size_t e = scientific.find('E');
    if (e == std::string::npos)
        return {scientific, {}};
    const std::string mantissa = scientific.substr(0, e);
    if (mantissa == "0")
        return {"0", {}};
    return {mantissa + "x10", scientific.substr(e + 1)};
}

} // namespace

void DataExtremes::add(double value)
{
    if (!std::isfinite(value))
        return;
    if (!m_any) {
        m_smallest = m_largest = value;
        m_any = true;
        return;
    }
    m_smallest = std::min(m_smallest, value);
    m_largest = std::max(m_largest, value);
}

void DataExtremes::add(const DataExtremes &other)
{
    if (!other.any())
        return;
    add(other.smallest());
    add(other.largest());
}

AxisRange LeftAxisRange(const DataExtremes &values)
{
    AxisRange range{1.2 * values.smallest(), 1.2 * values.largest()};
    if (range.minimum > 0.0)
        range.minimum = -0.1 * range.maximum;
    if (range.maximum < 0.0)
        range.maximum = -0.1 * range.minimum;
    const double span = range.maximum - range.minimum;
    if (!values.any() || !(span > 0.0) || !std::isfinite(span))
        return {-0.1, 1.0};
    return range;
}

AxisRange TimeAxisRange(const DataExtremes &times)
{
    if (!times.any())
        return {0.0, 1.0};
    if (times.largest() > times.smallest())
        return {times.smallest(), times.largest()};
    const double t = times.largest();
    if (t == 0.0)
        return {0.0, 1.0};
    return {std::min(0.0, t), std::max(0.0, t)};
}

double AxisIncrement(const AxisRange &range) { return RoundToNiceValue((range.maximum - range.minimum) / 5.0); }

std::vector<double> AxisTickValues(const AxisRange &range, double increment)
{
    std::vector<double> values;
    if (!(increment > 0.0) || !std::isfinite(increment))
        return values;
    // A tick that lies on an end up to rounding still counts.
    const double slack = 1e-9;
    const double first = std::ceil(range.minimum / increment - slack);
    const double last = std::floor(range.maximum / increment + slack);
    if (!(last - first < MaxTicks))
        return values;
    for (double k = first; k <= last; ++k)
        values.push_back(k * increment);
    return values;
}

LabelForm NextLabelForm(LabelForm current, const AxisRange &range, double increment)
{
    if (current == LabelForm::PowerOfTen)
        return current;
    const bool large = range.maximum > PowerFormAbove;
    const bool fine = increment < SmallestPlainIncrement;
    return large || fine ? LabelForm::PowerOfTen : LabelForm::Plain;
}

AxisLabel AxisLabelText(double value, LabelForm form, NumberLocale locale)
{
    if (form == LabelForm::PowerOfTen)
        return powerText(value, locale);
    return {plainText(value, locale), {}};
}

std::optional<AxisLabel> TimeAxisLabelText(double value, LabelForm form, NumberLocale locale)
{
    if (value == 0.0)
        return std::nullopt;
    return AxisLabelText(value, form, locale);
}
