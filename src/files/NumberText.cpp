#include "files/NumberText.h"

#include "core/DecimalText.h"

#include <cmath>

namespace {

enum class Digits { Fifteen, Shortest };

// Plain notation from 1e-4 up to below 1e15, else mantissa and exponent.
std::string fileText(double x, Digits digits, char separator)
{
    if (auto special = NonFiniteText(x); !special.empty())
        return special;
    if (x == 0.0)
        return "0";
    DecimalDigits d = digits == Digits::Shortest ? DecimalDigits::shortestOf(x) : DecimalDigits::of(x);
    if (digits == Digits::Fifteen)
        d.roundToSignificant(15);
    if (std::fabs(x) < 1e-4 || d.pointPos > 15)
        return ExponentText(d, 0, separator);
    return PlainText(d, separator);
}

} // namespace

std::string FileNumberText(double x, NumberLocale locale)
{
    return fileText(x, Digits::Fifteen, locale.decimalSeparator);
}

std::string ShortestFileNumberText(double x, NumberLocale locale)
{
    return fileText(x, Digits::Shortest, locale.decimalSeparator);
}

std::string AdjustDecimalSeparator(const std::string &Text, NumberLocale locale)
{
    const char separator = locale.decimalSeparator;
    if (separator != '.' && separator != ',')
        return Text;
    std::string out = Text;
    const char other = separator == '.' ? ',' : '.';
    if (auto pos = out.find(other); pos != std::string::npos)
        out[pos] = separator;
    return out;
}
