#pragma once

#include <cstdint>
#include <string>

// What a screen reader says for a cell of the parameter grid: the body (its name, or "Body n" while it has
// none, n counted from 1) and what the column holds with its unit: "Earth, mass: 5.98E24 kg", "Earth,
// colour: Blue", "Body 2, x: 0 km", "Sun, name: Sun"; an empty cell says "empty". column is one of
// TMyGrid's columns.
struct SpokenCell {
    int column = 0;
    int row = 0;               // body row, from 0
    std::string name;          // the row's name cell
    std::string text;          // the cell's own text
    uint32_t colour = 0;       // the row's colour, for the colour column
    bool central = false;      // the row's central-body mark, for its column
    bool hasPicture = false;   // for the picture column
};
std::string SpokenCellText(const SpokenCell &cell);
