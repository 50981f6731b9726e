/*
 * Keeps a second view that follows the main collection from a chosen body or from the centre of
 * mass. InitializeViewport gives the second viewport its own collection, with options, scale,
 * reference choice and copies of the bodies. On each tick FollowSecondViewTick copies the main
 * positions over and transforms them relative to the central body along the main collection's last
 * batch path. DrawSecondViewTick then draws trails, screen positions and bodies in the usual
 * order. Redraw and zoom rebuild the picture from the stored state, and zoom also writes the scale
 * back to the main collection and the setup.
 */
#include "render/SecondViewport2D.h"

#include "core/MathRoutines.h"
#include "core/OrbitElements.h"
#include "render/DrawtoScreen.h"

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const TMYPoint3D &p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

} // namespace

// Choices count bodies from 1, and anything outside 1..bodyCount means the centre of mass (-1).
// For example, with 5 bodies choice 3 gives index 2, and choice 0 or 6 gives -1.
int32_t CentralCelObjFor(int choice, size_t bodyCount)
{
    if (choice < 1 || size_t(choice) > bodyCount)
        return -1;
    return choice - 1;
}

// Gives -1 unless the main collection has SecondViewportTurning set and the index is in range.
// Otherwise it gives the primary that PrimaryOf finds for that body under the collection's G.
int32_t FramePrimaryFor(const TCelObjCollection &main, int32_t centralBody)
{
    if (!main.SecondViewportTurning || centralBody < 0 || size_t(centralBody) >= main.AllCelObj.size())
        return -1;
    return PrimaryOf(main.AllCelObj, size_t(centralBody), main.G).primary;
}

// The mass, radius, positions and image scale carry over. CentralBody and ShowIMPos start cleared,
// so the copy gets no periodic stamps or lines from its own flags.
TCelObj2D CopyOfCelObj(const TCelObj2D &aCelObj)
{
    TCelObj2D copy(aCelObj.ObjName, aCelObj.TrailCol);
    copy.Mass = aCelObj.Mass;
    copy.Radius = aCelObj.Radius;
    copy.NewPos = aCelObj.NewPos;
    copy.PrevPos = aCelObj.PrevPos;
    copy.PrevScreenPos = aCelObj.PrevScreenPos;
    copy.ImageScale = aCelObj.ImageScale;
    copy.CentralBody = false;
    copy.ShowIMPos = false;
    return copy;
}

// Appends to the target, so the caller must empty it first, as InitializeViewport does with
// RemoveAllObjects.
void CopyDataFromFirstViewport(const TViewport2D &FirstViewport, TViewport2D &SecondViewport)
{
    auto &copies = SecondViewport.MyCelObjCollection.AllCelObj;
    for (const auto &body : FirstViewport.MyCelObjCollection.AllCelObj)
        copies.push_back(CopyOfCelObj(body));
}

void InitializeViewport(TViewport2D &FirstViewport, TViewport2D &SecondViewport, int centralBodyChoice)
{
    TCelObjCollection &main = FirstViewport.MyCelObjCollection;
    TCelObjCollection &second = SecondViewport.MyCelObjCollection;
    second.RemoveAllObjects();
    second.OrFrac = {0.5f, 0.5f};
    second.Options.ShowAxes = main.Options.ShowAxes;
    second.Options.ShowStarBKG = main.Options.ShowStarBKG;
    second.Options.ShowTrails = main.Options.ShowTrails;
    second.Options.ShowCM = main.Options.ShowCM;
    second.CMObj.Visible = main.Options.ShowCM;
    second.CMObj.PosCM = main.CMObj.PosCM;
    SecondViewport.WhiteBackground = FirstViewport.WhiteBackground;
    second.CentralCelObj = CentralCelObjFor(centralBodyChoice, main.AllCelObj.size());
    if (second.CentralCelObj == -1) {
        // Seen from the centre of mass, the marker is the reference point: it shows whatever the main
        // view's option says.
        second.Options.ShowCM = true;
        second.CMObj.Visible = true;
    }
    main.SecondViewportCentralBody = second.CentralCelObj;
    second.FramePrimary = FramePrimaryFor(main, second.CentralCelObj);
    // A scale of 0 stands for the main one; a prepared simulation has replaced it already.
    second.ScaleFactor = main.SecondViewportScale > 0.0f ? double(main.SecondViewportScale) : main.ScaleFactor;
    // The size is taken at initialisation time.
    second.WidthViewPort2D = SecondViewport.width();
    second.HeightViewPort2D = SecondViewport.height();
    CopyDataFromFirstViewport(FirstViewport, SecondViewport);
}

void CopyRealPositions(const TViewport2D &FirstViewport, TViewport2D &SecondViewport)
{
    const auto &bodies = FirstViewport.MyCelObjCollection.AllCelObj;
    auto &copies = SecondViewport.MyCelObjCollection.AllCelObj;
    // Indices match one to one because the copies were made in the main order. The min keeps a
    // size mismatch from reading past either vector.
    for (size_t i = 0; i < std::min(bodies.size(), copies.size()); ++i) {
        copies[i].NewPos = bodies[i].NewPos;
        copies[i].PrevPos = bodies[i].PrevPos;
    }
}

void DrawSecondViewStart(const TCamera2D &camera, TViewport2D &SecondViewport, AxesDrawing axes, NumberLocale locale)
{
    TCelObjCollection &c = SecondViewport.MyCelObjCollection;
    SecondViewport.SetBackground(c.Options.ShowStarBKG);
    if (c.AllCelObj.empty())
        return;
    // Positions become relative to the reference first, so the projection that follows shows the
    // view from it.
    c.TransformPositionsToCentralBodyRelative(c.CentralCelObj);
    SetPrevScreenPositions(camera, c, SecondViewport);
    DrawBodies(camera, c, SecondViewport);
    DrawAxesIfShown(camera, SecondViewport.MyCelObjCollection, SecondViewport, axes, locale);
}

bool FollowSecondViewTick(const TViewport2D &FirstViewport, TViewport2D &SecondViewport)
{
    const auto &bodies = FirstViewport.MyCelObjCollection.AllCelObj;
    TCelObjCollection &c = SecondViewport.MyCelObjCollection;
    // An uninitialised or mismatched second collection skips the tick, and nothing is drawn.
    if (c.AllCelObj.empty() || c.AllCelObj.size() != bodies.size())
        return false;
    // Any non-finite main position leaves the second view's previous picture in place, as a failed
    // tick does on the main view.
    if (!std::all_of(bodies.begin(), bodies.end(), [](const TCelObj2D &b) { return isFinite(b.NewPos); }))
        return false;
    CopyRealPositions(FirstViewport, SecondViewport);
    c.TransformPositionsAlongBatch(c.CentralCelObj, FirstViewport.MyCelObjCollection.LastBatchPath());
    return true;
}

void DrawSecondViewTick(const TCamera2D &camera, const TViewport2D &FirstViewport, TViewport2D &SecondViewport)
{
    if (!FollowSecondViewTick(FirstViewport, SecondViewport))
        return;
    TCelObjCollection &c = SecondViewport.MyCelObjCollection;
    // The trails use the screen positions of the tick before, so they come before
    // SetPrevScreenPositions.
    DrawTrails(camera, c, SecondViewport);
    SetPrevScreenPositions(camera, c, SecondViewport);
    DrawBodies(camera, c, SecondViewport);
}

void RedrawSecondView(const TCamera2D &camera, TViewport2D &SecondViewport, AxesDrawing axes, NumberLocale locale)
{
    TCelObjCollection &c = SecondViewport.MyCelObjCollection;
    if (c.AllCelObj.empty()) {
        SecondViewport.SetBackground(c.Options.ShowStarBKG);
        return;
    }
    // Screen positions are refreshed first so that RedrawViewport places the bodies for the
    // current camera.
    SetPrevScreenPositions(camera, c, SecondViewport);
    // Without trails this is the background and the bodies: the segments drawn since are gone.
    RedrawViewport(camera, c, SecondViewport);
    DrawAxesIfShown(camera, SecondViewport.MyCelObjCollection, SecondViewport, axes, locale);
}

void ZoomSecondView(SecondZoom zoom, const TCamera2D &camera, TViewport2D &FirstViewport, TViewport2D &SecondViewport,
                    TSimulationData &setup, AxesDrawing axes, NumberLocale locale)
{
    TCelObjCollection &second = SecondViewport.MyCelObjCollection;
    // For example, zooming in from 2.0 gives 1.8, and zooming out from 2.0 gives 2.2.
    second.ScaleFactor *= zoom == SecondZoom::In ? 0.9 : 1.1;
    const float scale = ClampToSingle(second.ScaleFactor);
    // Storing the clamped scale in the main collection and the setup lets a later
    // InitializeViewport start from the zoomed scale rather than the main one.
    FirstViewport.MyCelObjCollection.SecondViewportScale = scale;
    setup.SecondViewportScale = scale;
    RedrawSecondView(camera, SecondViewport, axes, locale);
}
