#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "field/FieldModel.h"

#include <string>
#include <vector>

// The field view's point readout: what a click shows (field strength, potential, distance to each body)
// and where its panel goes, as plain data the panel widget only displays.

// True when P lies on a body's picture as the field view draws it: closer than half its image's width
// to its centre (the pictures are discs).
bool PointOnBodyImage(const FieldModel &model, TPointF P);

// "Field strength: ... N/kg" (with field lines on), "Potential: ... J/kg" (with equipotentials on), then
// "Distance to <name> : ... km" for every body in order.
std::vector<std::string> FieldReadoutLines(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                                           NumberLocale locale);

// The panel's place: at the click unless that would push it past the view's right or bottom edge, in
// which case it sits 4 px inside that edge (never left of or above the view).
struct MemoFieldPlace {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
MemoFieldPlace PlaceMemoField(TPointF click, float viewWidth, float viewHeight, float width, float height);

// The panel's least size: 340 px wide, 20 px per line plus 5. A font that needs more gets more.
inline constexpr float MemoFieldWidth = 340.0f;
inline float MemoFieldHeight(int lineCount) { return 20.0f * lineCount + 5; }

// What a click at P on the field view shows: nothing (an empty list) for a click on a body.
std::vector<std::string> FieldReadoutAt(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                                        NumberLocale locale);
