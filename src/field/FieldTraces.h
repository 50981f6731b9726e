#pragma once

#include "core/DataRecords.h"
#include "field/FieldModel.h"

#include <cstdint>
#include <stop_token>
#include <vector>

// Field lines and equipotentials as points, traced on a FieldModel; painting them is GravitationalField's.
//
// A field line starts at a body's image edge and steps away from the masses (along -F), 15 px while the
// field keeps 5 % of its strength at the start and 5 px beyond, until it leaves the view. An
// equipotential steps 0.1 px across the field until it comes back within 4 px of its start. Neither rule
// bounds the number of steps, so each trace also ends when its points repeat exactly (it can then never
// end by the rules) or after a step count no ending trace comes near; such a trace is marked `stuck`.
//
// The work is bounded by what the view can show: contours are seeded only within the view's reach (the
// view grown by its larger side on every side), and a contour that runs out of that reach ends there and
// is traced from its start the other way as well, so both of its ends that the view can show are drawn.
// Every trace also ends soon after `stop` is requested (its points are then of no use).

// One field line: its points P0, P1, ... (each step draws P(k) to P(k+1); the last point is the first
// outside the view; a point that is not finite ends the line and is left out). From the 26th step on it
// carries an arrowhead whose tip is points[25], pointing back towards the masses.
struct FieldLineTrace {
    std::vector<TPointF> points;
    bool hasArrowhead = false;
    TPointF arrowTip;
    TPointF barb1;  // 17 px from the tip at 148.5 degrees from the line's backward direction
    TPointF barb2;  // and at 205.2 degrees
    bool stuck = false;
};

// One equipotential: the drawn corners, that is the start, every 50th step and, when it closed, the
// start again. A contour that ran out of the view's reach begins with the corners traced backwards from
// the start, farthest first. `steps` counts the 0.1 px steps taken.
struct EquipotentialTrace {
    std::vector<TPointF> points;
    int64_t steps = 0;
    bool closed = false;
    bool stuck = false;
};

FieldLineTrace TraceFieldLine(const FieldModel &model, TPointF start, std::stop_token stop = {});
EquipotentialTrace TraceEquipotentialLine(const FieldModel &model, TPointF start, std::stop_token stop = {});

// True for a point beyond the view's reach, or one that is not finite: a contour ends there.
bool BeyondViewReach(const FieldModel &model, TPointF P);

// How many field lines body i gets: round(50 m / M), halves to even, at least 5 and at most 50, with M the
// ReferenceMass; none for a body of 1 % of M or less.
int FieldLineCount(const FieldModel &model, int body);
// The starts of n field lines on the edge of body i's image, at angles 2 pi k / n + 0.05 rad.
std::vector<TPointF> FieldLineStarts(const FieldModel &model, int body, int n);

// The 19 contour levels, from 0.95 to 0.05 times the deepest body's EdgePotential; none without bodies.
std::vector<float> EquipotentialLevels(const FieldModel &model);
// One start per body heavier than 2 % of the ReferenceMass: where the level crosses the vertical through
// the body's centre, searched from just inside its drawn disc away from the nearer horizontal edge
// (below for a body in the lower half, above otherwise). A body without a crossing, or with one beyond
// the view's reach, seeds nothing.
std::vector<TPointF> EquipotentialStartsAtLevel(const FieldModel &model, float level);

// The field view's lines in painting order: the equipotentials level by level (each level's seeds in
// body order), then the field lines body by body. The traces run in parallel on the thread pool; each is
// the same as tracing it alone. Any thread may call it; a stop request leaves the drawing unfinished.
struct FieldDrawing {
    std::vector<EquipotentialTrace> equipotentials;
    std::vector<FieldLineTrace> fieldLines;
};
FieldDrawing TraceGravitationalField(const FieldModel &model, const TCollectionOptions &options,
                                     std::stop_token stop = {});
