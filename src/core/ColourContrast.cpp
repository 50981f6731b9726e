#include "core/ColourContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Channels = std::array<double, 3>;  // red, green, blue, 0 to 255

Channels channelsOf(uint32_t argb)
{
    return {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF)};
}

double linear(double channel)
{
    const double c = channel / 255.0;
    // WCAG 2's own threshold (0.03928); the sRGB standard's 0.04045 gives the same for 8-bit channels.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Channels &c)
{
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

double ratio(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

// Each channel moved the fraction `towards` of its way to the end value (0 for black, 255 for white): the
// differences between the channels shrink in one proportion, so hue and saturation stay.
Channels shaded(const Channels &c, double end, double towards)
{
    Channels out;
    for (size_t i = 0; i < c.size(); ++i)
        out[i] = c[i] + (end - c[i]) * towards;
    return out;
}

}  // namespace

double RelativeLuminance(uint32_t argb)
{
    return luminance(channelsOf(argb));
}

double ContrastRatio(uint32_t a, uint32_t b)
{
    return ratio(RelativeLuminance(a), RelativeLuminance(b));
}

uint32_t ShadeForContrast(uint32_t colour, uint32_t ground, double minRatio)
{
    const double groundLuminance = RelativeLuminance(ground);
    const Channels own = channelsOf(colour);
    if (ratio(luminance(own), groundLuminance) >= minRatio)
        return colour;
    const bool darken = ratio(0.0, groundLuminance) >= ratio(1.0, groundLuminance);
    const double end = darken ? 0.0 : 255.0;
    // The contrast grows steadily on the way to the end: halving the interval finds the least way enough.
    double enough = 1.0, tooLittle = 0.0;
    for (int step = 0; step < 40; ++step) {
        const double middle = (enough + tooLittle) / 2;
        (ratio(luminance(shaded(own, end, middle)), groundLuminance) >= minRatio ? enough : tooLittle) = middle;
    }
    // Rounded on towards the end, so the whole channels keep the contrast found.
    const Channels found = shaded(own, end, enough);
    uint32_t argb = colour & 0xFF000000u;
    for (size_t i = 0; i < found.size(); ++i) {
        const double whole = darken ? std::floor(found[i]) : std::ceil(found[i]);
        argb |= uint32_t(std::clamp(whole, 0.0, 255.0)) << (16 - 8 * i);
    }
    return argb;
}

uint32_t ReadableTextOn(uint32_t ground)
{
    constexpr uint32_t black = 0xFF000000u, white = 0xFFFFFFFFu;
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}
