#include "render/ViewPicking.h"

#include "render/Arrows.h"

#include <cmath>
#include <numbers>

bool PlaneSeenEdgeOn(const TCamera2D &camera, const TMYPoint3D &P)
{
    return camera.PlaneViewAngle(P) < EdgeOnLimitDegrees * std::numbers::pi / 180;
}

std::optional<TMYPoint3D> PlanePointUnderMouse(const TCamera2D &camera, const TCelObjCollection &collection,
                                               const TViewport2D &viewport, QPointF mouse, double planeZ)
{
    TMYPoint3D world;
    if (!camera.ScreenPosToPlane({mouse.x(), mouse.y()}, planeZ, collection.ScaleFactor, viewport.width(),
                                 viewport.height(), collection.OrFrac, world))
        return std::nullopt;
    return world;
}

QPointF ExactScreenPos(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                       const TMYPoint3D &P)
{
    const ViewPoint p = camera.ProjectExact(P, collection.ScaleFactor, viewport.width(), viewport.height(),
                                            collection.OrFrac);
    return {p.X, p.Y};
}

TMYPoint3D VelocityTip(const TCelObjCollection &collection, size_t i)
{
    return ArrowEndPoint(collection.AllCelObj[i].PosRelToCentralBody, collection.VelocityInView(i),
                         collection.VelArrowScaleFactor);
}

int VelocityTipAt(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                  QPointF mouse, const std::vector<bool> &arrowShown)
{
    int nearest = -1;
    double nearestDistance = TipReach;
    for (size_t i = 0; i < collection.AllCelObj.size() && i < arrowShown.size(); ++i) {
        const TMYPoint3D tip = VelocityTip(collection, i);
        if (!arrowShown[i] || !camera.IsInFrontOfNearPlane(camera.CameraCoord(tip)))
            continue;
        const QPointF tipOnScreen = ExactScreenPos(camera, collection, viewport, tip);
        const QPointF base = ExactScreenPos(camera, collection, viewport, collection.AllCelObj[i].PosRelToCentralBody);
        const double distance = std::hypot(tipOnScreen.x() - mouse.x(), tipOnScreen.y() - mouse.y());
        // An arrow of 10 pixels or less is not drawn; near a short one's tip the body is what the mouse means.
        const bool drawn = std::hypot(tipOnScreen.x() - base.x(), tipOnScreen.y() - base.y()) > 10.0;
        const bool nearerTheTip = distance < std::hypot(base.x() - mouse.x(), base.y() - mouse.y());
        if (drawn && nearerTheTip && distance <= nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

double PixelSpan(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                 QPointF at, double planeZ)
{
    const auto a = PlanePointUnderMouse(camera, collection, viewport, at, planeZ);
    const auto b = PlanePointUnderMouse(camera, collection, viewport, at + QPointF(1, 0), planeZ);
    return a && b ? (*b - *a).Length() : collection.ScaleFactor / viewport.width();
}
