/*
 * Draws the main view's start state and each run-loop tick through the DrawtoScreen routines, in
 * the order those routines need. DrawStartState sets the background first, so everything after it
 * lands on a fresh picture. RunAndDrawTick integrates first and draws nothing when the tick fails.
 * The collection's options choose each part, and at periodic moments the arrows, stamps and
 * centre-of-mass lines go over the bodies.
 */
#include "render/RunLoopDrawing.h"

#include "render/Arrows.h"
#include "render/CoordinateAxes.h"
#include "render/DrawtoScreen.h"

void DrawStartState(const TCamera2D &camera, TCelObjCollection &c, TViewport2D &viewport, AxesDrawing axes,
                    NumberLocale locale)
{
    viewport.SetBackground(c.Options.ShowStarBKG);
    SetPrevScreenPositions(camera, c, viewport);
    DrawBodies(camera, c, viewport);
    if (c.Options.ShowStartPos) {
        // Marks are stored just before the stamps are drawn, the same pairing as at the periodic
        // moments of a tick.
        c.StoreMarks();
        DrawIntermediatePositions(c, viewport);
    }
    // The trails of later ticks go over the axes either way.
    DrawAxesIfShown(camera, c, viewport, axes, locale);
}

void DrawAxesIfShown(const TCamera2D &camera, const TCelObjCollection &c, TViewport2D &viewport, AxesDrawing axes,
                     NumberLocale locale)
{
    if (!c.Options.ShowAxes)
        return;
    if (axes == AxesDrawing::Now)
        DrawAxes(camera, c, viewport, locale);
    else
        StartDrawAxes(camera, c, viewport, locale);
}

TickResult RunAndDrawTick(const TCamera2D &camera, TCelObjCollection &c, TViewport2D &viewport)
{
    const TickResult result = RunTick(c);
    // The bodies' numbers are no longer finite: the picture of the tick before stays.
    if (result.failed())
        return result;
    // The trails start at the screen positions of the tick before, so they are drawn before
    // SetPrevScreenPositions replaces them.
    if (c.Options.ShowTrails)
        DrawTrails(camera, c, viewport);
    SetPrevScreenPositions(camera, c, viewport);
    DrawBodies(camera, c, viewport);
    if (IsPeriodicMoment(c)) {
        if (c.Options.ShowAccArrow)
            DrawAccelerationArrows(camera, c, viewport, c.OrFrac);
        if (c.Options.ShowVelArrow)
            DrawVelocityArrows(camera, c, viewport, c.OrFrac);
        if (c.Options.ShowIMPos) {
            c.StoreMarks();
            DrawIntermediatePositions(c, viewport);
            if (c.Options.ShowLineFromCM)
                DrawLinesFromCM(c, viewport);
        }
    }
    return result;
}
