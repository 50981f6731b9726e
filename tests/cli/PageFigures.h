#pragma once

#include "tests/cli/CliProcess.h"

#include <map>
#include <string>
#include <vector>

// The figures an activity page states about its simulation, and what the runner's readout says they are.
//
// A figure is <span class="measured" data-measure=... data-column=... data-unit=...>number</span>, with
//   data-measure  min, max or mean of a column; period (from its turning points); at (a column's value at
//                 data-time-days); turn (2 pi times the mean distance over the mean of the data-speeds
//                 columns, "|"-separated); dots (the time between two periodic positions); element (a column
//                 of data-body's row in the orbits table where the run ends)
//   data-column   a readout column, or angle_A_B_C: the angle at B in the triangle of bodies A, B and C in
//                 degrees, from the three distances (law of cosines); for element a column of the orbits
//                 table, or kepler: T^2 / a^3 in years^2 per AU^3
//   data-unit     km, Mkm, AU, m/s, km/s, h, d, yr, deg or 1 (a plain number)
//   data-from-days, data-until-days  optional: only that part of the run counts ("in the first two months")
//   data-smooth-days  optional, for period: the turning points of the column's mean over that many days
//                 around each tick (a slow swing under faster ripples)
struct PageFigure {
    std::string measure, column, unit, speeds, body, text;
    double timeDays = 0.0;
    double fromDays = 0.0;
    double untilDays = 0.0;  // 0: to the end of the run
    double smoothDays = 0.0;
};

std::vector<PageFigure> pageFigures(const std::string &html);

// The size of one unit of a page's unit in the readout's units (m/s, s, km, degrees).
double unitSize(const std::string &unit);

// Half a unit in the last significant digit of a figure as written: "17.3" is good to 0.05, "1069" to 0.5;
// the trailing zeros of a whole number are not significant, so "231000" is good to 500.
double halfUnitOfLastDigit(const std::string &text);

// How a simulation file draws its periodic positions: a constant step (the file's dt, Variable Time
// Interval off) and the interval, as the run loop tests them after every tick.
struct PeriodicMarks {
    double dtSeconds = 0.0;
    float intervalSeconds = 0.0f;
    bool variableStep = false;
    bool shown = false;  // Periodic Positions switched on
};

PeriodicMarks periodicMarks(const std::string &simx);

// The times (s) of the ticks among the first rows of the readout that draw periodic positions.
std::vector<double> periodicMomentTimes(const PeriodicMarks &marks, const Csv &csv, size_t rows);

// What the first rows of the readout give for a figure, in the readout's units.
double measuredFigure(const PageFigure &figure, const Csv &csv, size_t rows, const PeriodicMarks &marks);

// The runner's orbits table: each body's fields by column, the bodies by name.
using OrbitTable = std::map<std::string, std::map<std::string, std::string>>;
OrbitTable parseOrbits(const std::string &text);

// What the orbits table gives for an element figure, in the table's units (km, s).
double measuredElement(const PageFigure &figure, const OrbitTable &orbits);
