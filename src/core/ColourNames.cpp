#include "core/ColourNames.h"

#include "core/UserText.h"

#include <array>
#include <limits>

namespace {

struct NamedColour {
    const char *name;
    int r, g, b;
};

// Few enough names to be told apart by ear, spread over the hues and lightnesses a body colour takes.
constexpr std::array<NamedColour, 24> Named{{
    {UserTextMark("ColourNames", "Black"), 0, 0, 0}, {UserTextMark("ColourNames", "Dark grey"), 64, 64, 64},
    {UserTextMark("ColourNames", "Grey"), 128, 128, 128}, {UserTextMark("ColourNames", "Light grey"), 192, 192, 192},
    {UserTextMark("ColourNames", "White"), 255, 255, 255}, {UserTextMark("ColourNames", "Red"), 255, 0, 0},
    {UserTextMark("ColourNames", "Dark red"), 128, 0, 0}, {UserTextMark("ColourNames", "Pink"), 255, 160, 190},
    {UserTextMark("ColourNames", "Orange"), 255, 140, 0}, {UserTextMark("ColourNames", "Brown"), 140, 80, 20},
    {UserTextMark("ColourNames", "Yellow"), 255, 255, 0}, {UserTextMark("ColourNames", "Pale yellow"), 250, 240, 130},
    {UserTextMark("ColourNames", "Olive"), 128, 128, 0}, {UserTextMark("ColourNames", "Yellow green"), 160, 230, 20},
    {UserTextMark("ColourNames", "Green"), 0, 160, 0}, {UserTextMark("ColourNames", "Dark green"), 0, 90, 0},
    {UserTextMark("ColourNames", "Teal"), 0, 128, 128}, {UserTextMark("ColourNames", "Cyan"), 0, 255, 255},
    {UserTextMark("ColourNames", "Light cyan"), 170, 240, 245}, {UserTextMark("ColourNames", "Sky blue"), 110, 180, 255},
    {UserTextMark("ColourNames", "Blue"), 0, 0, 255}, {UserTextMark("ColourNames", "Navy"), 0, 0, 128},
    {UserTextMark("ColourNames", "Purple"), 128, 0, 128}, {UserTextMark("ColourNames", "Magenta"), 255, 0, 255},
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
    return UserText("ColourNames", nearest);
}
