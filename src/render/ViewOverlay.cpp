#include "render/ViewOverlay.h"

#include "render/Arrows.h"
#include "render/DrawtoScreen.h"
#include "render/GradientCircle.h"

void PaintLiveVelocityArrow(QPainter &painter, const TCamera2D &camera, const TCelObjCollection &collection,
                            const TViewport2D &viewport, size_t body, const TMYPoint3D &from, const TMYPoint3D &tip)
{
    if (!camera.IsInFrontOfNearPlane(camera.CameraCoord(from)) || !camera.IsInFrontOfNearPlane(camera.CameraCoord(tip)))
        return;
    const auto screen = [&](const TMYPoint3D &P) {
        const ViewPoint p = camera.ProjectExact(P, collection.ScaleFactor, viewport.width(), viewport.height(),
                                                collection.OrFrac);
        return TPointF{float(p.X), float(p.Y)};
    };
    const QColor colour = TSphere2D::ChangeLightness(QColor::fromRgba(collection.AllCelObj[body].TrailCol), 0.3);
    PaintArrow(painter, ArrowKind::Velocity, screen(from), screen(tip), colour.rgba());
}

void PaintPreviewPaths(QPainter &painter, const TCamera2D &camera, const TCelObjCollection &collection,
                       const TViewport2D &viewport, const PreviewPaths &preview)
{
    for (size_t i = 0; i < preview.paths.size() && i < preview.colours.size(); ++i) {
        QPen pen(QColor::fromRgba(preview.colours[i]), 1, Qt::DotLine);
        pen.setCosmetic(true);
        PaintPath(painter, pen, camera, collection, viewport, preview.paths[i]);
    }
}
