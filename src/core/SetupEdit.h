#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "core/TMYPoint3D.h"

#include <cstddef>
#include <vector>

class TCelObjCollection;

// The set-up's body texts rewritten to new positions and velocities, as a drag on the view changes them:
// the grid stays the one source of a set-up's numbers, so what a drag changes is written there as text.

// Where the six position and velocity texts of each body put it, a "P+" text taken relative to the body
// before as the preparation reads it. Texts that are no number count as 0 (the body checks refuse them).
struct BodyMotion {
    TMYPoint3D positionKm;
    TMYPoint3D velocity;  // m/s
};
std::vector<BodyMotion> MotionOfRecords(const std::vector<TCelObjData> &records, NumberLocale locale);

enum class MotionPart { Position, Velocity };

// Rewrites the x and y texts (Position, km) or the vx and vy texts (Velocity, m/s) of record `body` so that
// they stand for x and y, rounded to a multiple of `resolution` (a power of ten; 0 keeps 12 significant
// digits). A "P+" text keeps its prefix and holds the value less the body before's. The texts of later
// bodies stay as they are, so a body given relative to this one moves along with it.
void SetMotionXY(std::vector<TCelObjData> &records, size_t body, MotionPart part, double x, double y,
                 double resolution, NumberLocale locale);

// The six texts of every record from the collection's present state (its integration frame: positions in
// km, velocities in m/s), "P+" texts kept relative: the start a drag after Stop makes of what the view shows.
void SetMotionFromCollection(std::vector<TCelObjData> &records, const TCelObjCollection &collection,
                             NumberLocale locale);
