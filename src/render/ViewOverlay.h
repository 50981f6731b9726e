#pragma once

#include "core/OrbitPreview.h"
#include "core/TCelObjCollection.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <QPainter>

// What is laid over the main view while its bodies are handled, and never painted into its picture: the
// velocity arrows of a stopped simulation as they are now, and the dotted paths of a drag's preview.

// A velocity arrow from a body's centre to its tip (view frame, m), as the run's arrows look (0.3 lighter
// than the body's colour, 2 pixels wide).
void PaintLiveVelocityArrow(QPainter &painter, const TCamera2D &camera, const TCelObjCollection &collection,
                            const TViewport2D &viewport, size_t body, const TMYPoint3D &from, const TMYPoint3D &tip);

// Every body's preview path as a thin dotted line in its colour.
void PaintPreviewPaths(QPainter &painter, const TCamera2D &camera, const TCelObjCollection &collection,
                       const TViewport2D &viewport, const PreviewPaths &preview);
