#pragma once

#include "core/TCelObjCollection.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <QPointF>

#include <optional>

// What the mouse can take hold of on the main view, and where it puts it: a body, which moves in the
// plane through it parallel to the xy-plane, and the tip of its velocity arrow, which moves in the plane
// parallel to that through the tip. All positions are in the view's frame (PosRelToCentralBody, m).

// A plane seen closer to edge-on than this gives the mouse no usable place on it: a pixel would span
// more than thirty times its width, and at 90 degrees nothing at all.
inline constexpr double EdgeOnLimitDegrees = 2.0;

// Whether the plane through P parallel to the xy-plane is seen too nearly edge-on to drag in.
bool PlaneSeenEdgeOn(const TCamera2D &camera, const TMYPoint3D &P);

// The point of the plane z = planeZ (m, view frame) that shows under the mouse on the viewport; none when
// the line of sight meets it only behind the near plane.
std::optional<TMYPoint3D> PlanePointUnderMouse(const TCamera2D &camera, const TCelObjCollection &collection,
                                               const TViewport2D &viewport, QPointF mouse, double planeZ);

// Where the mouse lands on screen for a view-frame point, in double precision.
QPointF ExactScreenPos(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                       const TMYPoint3D &P);

// The tip of body i's velocity arrow (view frame, m): its position plus VelArrowScaleFactor x its velocity
// in the view (VelocityInView).
TMYPoint3D VelocityTip(const TCelObjCollection &collection, size_t i);

// How near (pixels) the mouse must be to an arrow's tip to take hold of it.
inline constexpr double TipReach = 8.0;

// The body whose velocity arrow tip lies within TipReach of the mouse, among those whose arrows show and
// are drawn (longer than 10 pixels), when the mouse is nearer the tip than the body's centre; the nearest
// tip wins. -1 for none.
int VelocityTipAt(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                  QPointF mouse, const std::vector<bool> &arrowShown);

// The length (m) a pixel spans in the plane z = planeZ at the screen point: the finest step a drag there
// can make.
double PixelSpan(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                 QPointF at, double planeZ);
