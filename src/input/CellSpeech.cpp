#include "input/CellSpeech.h"

#include "core/ColourNames.h"
#include "core/UserText.h"
#include "input/InputGrid.h"

#include <array>

namespace {

struct ColumnSpeech {
    const char *what;  // in English (symbols are not marked for translation), shown through UserText
    const char *unit;  // after the value, with a space; empty for none
};

constexpr std::array<ColumnSpeech, TMyGrid::ColumnTotal> Spoken{{
    {UserTextMark("CellSpeech", "picture"), ""},
    {UserTextMark("CellSpeech", "name"), ""},
    {UserTextMark("CellSpeech", "mass"), "kg"},
    {UserTextMark("CellSpeech", "radius"), "km"},
    {UserTextMark("CellSpeech", "colour"), ""},
    {"x", "km"},
    {"y", "km"},
    {"z", "km"},
    {"vx", "m/s"},
    {"vy", "m/s"},
    {"vz", "m/s"},
    {UserTextMark("CellSpeech", "picture scale"), ""},
    {UserTextMark("CellSpeech", "central body"), ""},
}};

std::string valueOf(const SpokenCell &cell, const ColumnSpeech &speech)
{
    switch (cell.column) {
    case TMyGrid::PictureCol:
        return cell.hasPicture ? UserText("CellSpeech", "shown") : UserText("CellSpeech", "none");
    case TMyGrid::ColorCol:
        return ColourName(cell.colour);
    case TMyGrid::CentralCol:
        return cell.central ? UserText("CellSpeech", "yes") : UserText("CellSpeech", "no");
    default:
        break;
    }
    if (cell.text.empty())
        return UserText("CellSpeech", "empty");
    return *speech.unit ? cell.text + " " + speech.unit : cell.text;
}

} // namespace

std::string SpokenCellText(const SpokenCell &cell)
{
    if (cell.column < 0 || cell.column >= int(Spoken.size()))
        return cell.text;
    const ColumnSpeech &speech = Spoken[size_t(cell.column)];
    const std::string body =
        cell.name.empty() ? WithArguments(UserText("CellSpeech", "Body %1"), {std::to_string(cell.row + 1)}) : cell.name;
    //: a grid cell as a screen reader says it: the body, the column, the value ("Earth, mass: 5.98E24 kg")
    const std::string pattern = UserText("CellSpeech", "%1, %2: %3");
    return WithArguments(pattern, {body, UserText("CellSpeech", speech.what), valueOf(cell, speech)});
}
