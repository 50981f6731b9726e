#pragma once

#include "core/TCelObjCollection.h"
#include "field/FieldTraces.h"

#include <QPainter>
#include <QRgb>

class TViewport2D;

// The field view's picture: equipotentials and field lines of the main simulation's bodies where the
// main view last drew them, then the bodies' images stamped over them.

inline constexpr QRgb FieldLineColour = 0xFFD3D3D3;      // opaque light grey
inline constexpr QRgb EquipotentialColour = 0xFFADD8E6;  // opaque light blue

// Into an open scene, 1 px wide at full opacity: a traced line with its arrowhead, a traced contour.
void DrawFieldLine(QPainter &painter, const FieldLineTrace &trace);
void DrawEquipotentialLine(QPainter &painter, const EquipotentialTrace &trace);

// Stamps the main view's body images onto the field view at the same places and sizes, in collection
// order, each in its own drawing scene.
void CopyBodiesToFieldViewport2D(const TViewport2D &mainViewport, TViewport2D &fieldViewport);

// Clears the field view to black and draws what the collection's switches ask for (ShowEquipots,
// ShowFieldLines), then the bodies. mainViewport is the view whose body images and positions are used;
// the collection is its live simulation. Returns the bodies as drawn, for the readout.
FieldModel DrawGravitationalField(TViewport2D &fieldViewport, const TViewport2D &mainViewport,
                                  const TCelObjCollection &collection);
