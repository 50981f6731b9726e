#include "input/CellSpeech.h"

#include "core/ColourNames.h"
#include "input/InputGrid.h"

#include <array>

namespace {

struct ColumnSpeech {
    const char *what;
    const char *unit;  // after the value, with a space; empty for none
};

constexpr std::array<ColumnSpeech, TMyGrid::ColumnTotal> Spoken{{
    {"picture", ""},
    {"name", ""},
    {"mass", "kg"},
    {"radius", "km"},
    {"colour", ""},
    {"x", "km"},
    {"y", "km"},
    {"z", "km"},
    {"vx", "m/s"},
    {"vy", "m/s"},
    {"vz", "m/s"},
    {"picture scale", ""},
    {"central body", ""},
}};

std::string valueOf(const SpokenCell &cell, const ColumnSpeech &speech)
{
    switch (cell.column) {
    case TMyGrid::PictureCol:
        return cell.hasPicture ? "shown" : "none";
    case TMyGrid::ColorCol:
        return ColourName(cell.colour);
    case TMyGrid::CentralCol:
        return cell.central ? "yes" : "no";
    default:
        break;
    }
    if (cell.text.empty())
        return "empty";
    return *speech.unit ? cell.text + " " + speech.unit : cell.text;
}

} // namespace

std::string SpokenCellText(const SpokenCell &cell)
{
    if (cell.column < 0 || cell.column >= int(Spoken.size()))
        return cell.text;
    const ColumnSpeech &speech = Spoken[size_t(cell.column)];
    const std::string body = cell.name.empty() ? "Body " + std::to_string(cell.row + 1) : cell.name;
    return body + ", " + speech.what + ": " + valueOf(cell, speech);
}
