#pragma once

#include "core/DelimitedText.h"
#include "core/TCelObjCollection.h"

#include <string>

// The column headings of the exported series; "%1" and "%2" stand for body names. The program passes them
// translated.
struct SeriesHeadings {
    std::string timeSeconds = "Time (s)";
    std::string timeDays = "Time (days)";
    std::string speed = "%1 speed (m/s)";
    std::string distance = "Distance %1 - %2 (km)";
    std::string acceleration = "%1 acceleration (m/s^2)";
    std::string kineticEnergy = "%1 kinetic energy (J)";
    std::string potentialEnergy = "Potential energy (J)";
    std::string totalEnergy = "Total energy (J)";
};

// Whether the graphs hold a sample to export.
bool HasRecordedSeries(const TCelObjCollection &collection);

// What the graphs hold as a table with a header row and one row per sample: the time in seconds (and, with
// withDays, in days), then the charts' series in the charts' order: each body's speed, the distances, each
// body's acceleration, each body's kinetic energy, the potential and the total energy. Numbers are the
// recorded doubles, written in full.
std::string RecordedSeriesText(const TCelObjCollection &collection, bool withDays, TextTableFormat format,
                               const SeriesHeadings &headings = {});
