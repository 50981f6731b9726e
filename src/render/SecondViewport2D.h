#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "core/TCelObj2D.h"
#include "render/CameraRoutines.h"
#include "render/RunLoopDrawing.h"
#include "render/Viewport2D.h"

#include <cstddef>
#include <cstdint>

// The second viewport: the main simulation seen from a chosen body or from the centre of mass, with a zoom
// of its own. Its collection holds copies of the main bodies that are never integrated: after each tick
// the main positions are copied in and shown relative to the chosen body, through the main camera. The
// first viewport is the main one, the second the window's; both belong to the user-interface thread.

// The central-body choice as the list "Central Body" offers it: 0 the centre of mass, k the body in grid
// row k. Returns the body index, or -1 for the centre of mass, also for a choice that names no body.
int32_t CentralCelObjFor(int choice, size_t bodyCount);

// The body the second view turns with (its collection's FramePrimary): with SecondViewportTurning, the
// central body's primary as the orbit elements choose it from the main bodies now; -1 (no turn) otherwise,
// for the centre of mass, and for a central body without a primary (the heaviest body).
int32_t FramePrimaryFor(const TCelObjCollection &main, int32_t centralBody);

// A copy of a main body for the second view: name, colour, mass, radius, position, screen position and
// picture scale. It is never the central body and leaves no periodic stamps.
TCelObj2D CopyOfCelObj(const TCelObj2D &aCelObj);

// Appends one copy per main body, in order.
void CopyDataFromFirstViewport(const TViewport2D &FirstViewport, TViewport2D &SecondViewport);

// Rebuilds the second collection from the main one for the chosen central body: the copies, the
// switches shown there (axes, stars, trails, centre of mass), the marker at the main centre of mass, the
// background colour, the second scale and the turn. The centre of mass as central body always shows its
// marker. Writes the choice into the main SecondViewportCentralBody.
void InitializeViewport(TViewport2D &FirstViewport, TViewport2D &SecondViewport, int centralBodyChoice);

// Copies each main body's NewPos and PrevPos into its copy.
void CopyRealPositions(const TViewport2D &FirstViewport, TViewport2D &SecondViewport);

// The second view as it opens: background, positions relative to the central body, bodies, axes.
void DrawSecondViewStart(const TCamera2D &camera, TViewport2D &SecondViewport, AxesDrawing axes, NumberLocale locale);

// One tick followed without drawing, while the window is hidden: positions copied and made relative, which
// adds them to the copies' stored trails (with the points of the main batch where a path turned in this
// view). False, and nothing changed, when the copies belong to another set of bodies or the main tick's
// numbers are no longer finite.
bool FollowSecondViewTick(const TViewport2D &FirstViewport, TViewport2D &SecondViewport);

// One tick in the second view: the tick followed, the trail of the tick per body whether or not trails are
// switched on (they vanish at the next full redraw when off), the bodies. A main tick whose numbers are
// no longer finite leaves the picture as it was.
void DrawSecondViewTick(const TCamera2D &camera, const TViewport2D &FirstViewport, TViewport2D &SecondViewport);

// A full redraw after a change of size or camera: background, trails when switched on, bodies, axes.
void RedrawSecondView(const TCamera2D &camera, TViewport2D &SecondViewport, AxesDrawing axes, NumberLocale locale);

// The zoom buttons' factors: in shows 0.9 of the width, out 1.1.
enum class SecondZoom { In, Out };
// Multiplies the second view's scale, keeps it in the main collection's and the set-up record's
// SecondViewportScale (so that saving stores it), and redraws the second view.
void ZoomSecondView(SecondZoom zoom, const TCamera2D &camera, TViewport2D &FirstViewport, TViewport2D &SecondViewport,
                    TSimulationData &setup, AxesDrawing axes, NumberLocale locale);
