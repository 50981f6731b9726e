#pragma once

#include "tests/cli/CliProcess.h"

#include <string>
#include <vector>

// The figures an activity page states about its simulation, and what the runner's readout says they are.
//
// A figure is <span class="measured" data-measure=... data-column=... data-unit=...>number</span>, with
//   data-measure  min, max or mean of a column; period (from its turning points); at (a column's value at
//                 data-time-days); turn (2 pi times the mean distance over the mean of the data-speeds
//                 columns, "|"-separated); dots (the time between two periodic positions)
//   data-column   a readout column, or angle_A_B_C: the angle at B in the triangle of bodies A, B and C in
//                 degrees, from the three distances (law of cosines)
//   data-unit     km, Mkm, m/s, km/s, h, d, yr or deg
//   data-from-days, data-until-days  optional: only that part of the run counts ("in the first two months")
struct PageFigure {
    std::string measure, column, unit, speeds, text;
    double timeDays = 0.0;
    double fromDays = 0.0;
    double untilDays = 0.0;  // 0: to the end of the run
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
