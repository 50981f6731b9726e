#pragma once

#include "core/DataRecords.h"
#include "field/FieldModel.h"

#include <cmath>

// Small field models on an 800 x 600 view at 1e6 m per pixel.
inline FieldModel emptyModel(float W = 800.0f, float H = 600.0f)
{
    FieldModel model;
    model.W = W;
    model.H = H;
    model.metresPerPixel = 1e6;
    return model;
}

// One star of image width 20 px (drawn radius 10 px) in the middle of the view.
inline FieldModel singleStar(float mass = 2e30f)
{
    FieldModel model = emptyModel();
    model.addBody("Star", {400.0f, 300.0f}, mass, 20.0f, 1.0f, DefaultG);
    return model;
}

// Two equal stars 200 px apart on the horizontal through the middle.
inline FieldModel twoEqualStars()
{
    FieldModel model = emptyModel();
    model.addBody("Left", {300.0f, 300.0f}, 2e30f, 20.0f, 1.0f, DefaultG);
    model.addBody("Right", {500.0f, 300.0f}, 2e30f, 20.0f, 1.0f, DefaultG);
    return model;
}

inline float distance(TPointF a, TPointF b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

inline TCollectionOptions fieldOptions(bool lines, bool equipotentials)
{
    TCollectionOptions options;
    options.ShowFieldLines = lines;
    options.ShowEquipots = equipotentials;
    return options;
}
