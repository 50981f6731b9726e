#pragma once

#include "core/TCelObjCollection.h"
#include "field/FieldBodies.h"
#include "field/FieldTraces.h"

#include <QPainter>
#include <QRgb>

#include <vector>

class TCamera2D;
class TViewport2D;

// The field view's picture: equipotentials and field lines of the main simulation's bodies in the
// xy-plane seen from straight above (FieldBodies), then the bodies' images stamped over them.

inline constexpr QRgb FieldLineColour = 0xFFD3D3D3;      // opaque light grey
inline constexpr QRgb EquipotentialColour = 0xFFADD8E6;  // opaque light blue

// Into an open scene, 1 px wide at full opacity: a traced line with its arrowhead, a traced contour.
void DrawFieldLine(QPainter &painter, const FieldLineTrace &trace);
void DrawEquipotentialLine(QPainter &painter, const EquipotentialTrace &trace);

// Stamps the field view's body images (the main view's pictures placed as seen from above) onto its
// picture, in collection order, each in its own drawing scene.
void CopyBodiesToFieldViewport2D(const std::vector<BodyImage> &images, TViewport2D &fieldViewport);

// Clears the field view to black, paints the traced lines and stamps the bodies over them.
void PaintGravitationalField(TViewport2D &fieldViewport, const FieldDrawing &drawing,
                             const std::vector<BodyImage> &images);

// The whole drawing at once, on the calling thread: the collection's bodies seen from above
// (FieldBodiesFromAbove with the main camera and the main view's body pictures), the lines its switches ask
// for (ShowEquipots, ShowFieldLines), painted. Returns the bodies as drawn, for the readout.
FieldBodies DrawGravitationalField(TViewport2D &fieldViewport, const TViewport2D &mainViewport,
                                   const TCamera2D &camera, const TCelObjCollection &collection);
