#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "field/FieldModel.h"

#include <string>
#include <vector>

// The field view's point readout: what a click shows (field strength, potential, distance to each body)
// and where its panel goes, as plain data the panel widget only displays.

// True when P lies on a body's drawn disc: closer than w / (2 ImageScale) to its centre.
bool PointOnBodyImage(const FieldModel &model, TPointF P);

// "Field strength: ... N/kg" (with field lines on), "Potential: ... J/kg" (with equipotentials on), then
// "Distance to <name> : ... km" for every body in order.
std::vector<std::string> FieldReadoutLines(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                                           NumberLocale locale);

// The panel: 340 px wide, 20 px per line plus 5, at the click unless that would push it past the view's
// right or bottom edge, in which case it sits 4 px inside that edge (never left of or above the view).
struct MemoFieldPlace {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
inline constexpr float MemoFieldWidth = 340.0f;
MemoFieldPlace PlaceMemoField(TPointF click, float viewWidth, float viewHeight, int lineCount);

// What a click at P on the field view shows; `shown` is false for a click on a body.
struct FieldReadout {
    bool shown = false;
    std::vector<std::string> lines;
    MemoFieldPlace place;
};
FieldReadout FieldReadoutAt(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                            NumberLocale locale);
