#pragma once

#include "core/TCelObjCollection.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <QColor>
#include <QPainter>

#include <vector>

// The drawing of bodies and of the marks they leave, on one viewport through the camera. None of these
// keeps state between calls. Order after each tick: DrawTrails (from the previous screen positions),
// SetPrevScreenPositions, DrawBodies.

// Depth-sorting entry of CheckForImageOverlap.
struct TZOrder {
    int32_t ItemNr = 0;   // index in the collection
    double ZCoord = 0.0;  // camera depth, m
};

// Where a body shows on a W x H view through the camera: the centre of its image as SetPrevScreenPositions
// places it, the side of its square image as DrawBodies sizes it (0 when hidden) and whether it lies in front
// of the near plane. The field view places its bodies with this through a camera straight above the plane.
struct BodyPlacement {
    TPointF centre;
    float size = 0.0f;  // logical pixels
    bool visible = false;
};
BodyPlacement PlaceBody(const TCamera2D &camera, const TCelObjCollection &collection, const TCelObj2D &body,
                        float W, float H);

// The radius (m) a body is drawn with on a viewport: Radius x ImageScale, or Radius alone with names shown.
double DrawnRadius(const TCelObj2D &body, const TViewport2D &viewport);

// Every body's projected centre for this frame.
void SetPrevScreenPositions(const TCamera2D &camera, TCelObjCollection &collection, const TViewport2D &viewport);
// Sizes, places and shows or hides every body image (hidden at depth d/100 or less; never below 6 pixels,
// or 4 with names shown),
// restacks overlapping bodies nearest on top and puts the centre-of-mass marker above them all.
void DrawBodies(const TCamera2D &camera, TCelObjCollection &collection, TViewport2D &viewport);
void CheckForImageOverlap(const TCamera2D &camera, const TCelObjCollection &collection, TViewport2D &viewport);
bool ZOrderContains(int32_t ItemNr, const std::vector<TZOrder> &list);

// A trail's colour at height z (m): the body's colour, or 0.3 darker noticeably below the xy-plane.
QColor TrailColour(uint32_t trailCol, double z, double scaleFactor);

// Per body the trail of the last tick: from the position stored before it through the positions it
// stored (where its path turned, then its end), each segment cut at the near plane; and every tenth tick
// an orbit projection while those are switched on.
void DrawTrails(const TCamera2D &camera, TCelObjCollection &collection, TViewport2D &viewport);
// Into an open scene, in the painter's pen colour: a 2-pixel dot where P lies over the xy-plane, and a
// drop line to it from P when P is above the plane (the part in front of the near plane).
void DrawOrbitProjection(const TMYPoint3D &P, const TCamera2D &camera, const TCelObjCollection &collection,
                         const TViewport2D &viewport, QPainter &painter);
// After a view change: the background again, the trails replayed from the stored positions (each segment
// cut at the near plane), the marks again when they are dots, the bodies.
void RedrawViewport(const TCamera2D &camera, TCelObjCollection &collection, TViewport2D &viewport);
// Stamps every non-central body that shows periodic positions, as it looks now, into the picture; also
// the marker when it moves on screen and trails are shown. With marks as dots, a dot in each one's colour.
void DrawIntermediatePositions(const TCelObjCollection &collection, TViewport2D &viewport);
// A path of view-frame points (m) in the pen given, each segment cut at the near plane, into any painter
// (the preview's dotted paths over the view).
void PaintPath(QPainter &painter, const QPen &pen, const TCamera2D &camera, const TCelObjCollection &collection,
               const TViewport2D &viewport, const std::vector<TMYPoint3D> &points);
// Lines in the bodies' colours from each body showing periodic positions to the centre-of-mass marker.
void DrawLinesFromCM(const TCelObjCollection &collection, TViewport2D &viewport);
