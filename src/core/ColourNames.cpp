#include "core/ColourNames.h"

#include <array>
#include <limits>

namespace {

struct NamedColour {
    const char *name;
    int r, g, b;
};

// Few enough names to be told apart by ear, spread over the hues and lightnesses a body colour takes.
constexpr std::array<NamedColour, 24> Named{{
    {"Black", 0, 0, 0},          {"Dark grey", 64, 64, 64},     {"Grey", 128, 128, 128},
    {"Light grey", 192, 192, 192}, {"White", 255, 255, 255},    {"Red", 255, 0, 0},
    {"Dark red", 128, 0, 0},     {"Pink", 255, 160, 190},       {"Orange", 255, 140, 0},
    {"Brown", 140, 80, 20},      {"Yellow", 255, 255, 0},       {"Pale yellow", 250, 240, 130},
    {"Olive", 128, 128, 0},      {"Yellow green", 160, 230, 20}, {"Green", 0, 160, 0},
    {"Dark green", 0, 90, 0},    {"Teal", 0, 128, 128},         {"Cyan", 0, 255, 255},
    {"Light cyan", 170, 240, 245}, {"Sky blue", 110, 180, 255}, {"Blue", 0, 0, 255},
    {"Navy", 0, 0, 128},         {"Purple", 128, 0, 128},       {"Magenta", 255, 0, 255},
}};

}  // namespace

std::string ColourName(uint32_t argb)
{
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    const char *nearest = Named[0].name;
    long best = std::numeric_limits<long>::max();
    for (const NamedColour &c : Named) {
        // The eye tells greens apart best and blues least: the channels weigh as in a common
        // approximation of perceived colour difference.
        const long dr = r - c.r, dg = g - c.g, db = b - c.b;
        const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (distance < best) {
            best = distance;
            nearest = c.name;
        }
    }
    return nearest;
}
