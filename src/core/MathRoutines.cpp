#include "core/MathRoutines.h"

#include "core/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double RoundToNiceValue(double x)
{
    // "#E-": one significant digit, exponent signed only when negative.
    std::string s = ScientificText(x, 0, true, '.');
    if (s[0] == '8' || s[0] == '9') {
        // The next power of ten, from S's own exponent: rounding 10·x again could carry twice (0.95 is
        // 9E-1, but 10 x 0.95 is exactly 9.5, which rounds to 1E1).
        const int exponent = std::stoi(s.substr(s.find('E') + 1));
        s = "1E" + std::to_string(exponent + 1);
    } else if (s[0] == '3' || s[0] == '4' || s[0] == '6' || s[0] == '7') {
        s[0] = '5';
    }
    double value = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

float ClampToSingle(double x)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (x > largest)
        return std::numeric_limits<float>::max();
    if (x < -largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

bool FitsSingle(double x)
{
    return std::fabs(x) <= std::numeric_limits<float>::max();
}
