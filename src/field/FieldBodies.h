#pragma once

#include "core/TCelObjCollection.h"
#include "field/FieldModel.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <vector>

// The field view shows the xy-plane from straight above whatever the main camera's angle: the bodies where
// a camera looking straight down (angle 0, the main camera's distance) puts them on the field view, with
// the main view's centre, zoom, pan and scale. Its distances and fields are then those of the bodies
// themselves, not of their tilted picture.
struct FieldBodies {
    FieldModel model;               // centres, masses, image widths: what the traces and the readout use
    std::vector<BodyImage> images;  // the main view's pictures, placed and sized as seen from above
};

// mainImages: the main view's body images in collection order (their pictures or disc colours).
FieldBodies FieldBodiesFromAbove(const TCamera2D &camera, const TCelObjCollection &collection,
                                 const std::vector<BodyImage> &mainImages, float W, float H);
