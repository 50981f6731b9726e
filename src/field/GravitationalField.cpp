#include "field/GravitationalField.h"

#include "render/DrawingScene.h"
#include "render/Viewport2D.h"

#include <QPointF>

#include <vector>

namespace {

QPointF toQt(TPointF p) { return QPointF(p.X, p.Y); }

void usePen(QPainter &painter, QRgb colour)
{
    QPen pen(QColor::fromRgba(colour), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
}

void drawPolyline(QPainter &painter, const std::vector<TPointF> &points)
{
    std::vector<QPointF> corners;
    corners.reserve(points.size());
    for (const TPointF p : points)
        corners.push_back(toQt(p));
    painter.drawPolyline(corners.data(), static_cast<int>(corners.size()));
}

} // namespace

void DrawFieldLine(QPainter &painter, const FieldLineTrace &trace)
{
    usePen(painter, FieldLineColour);
    if (trace.points.size() >= 2)
        drawPolyline(painter, trace.points);
    if (trace.hasArrowhead) {
        painter.drawLine(toQt(trace.arrowTip), toQt(trace.barb1));
        painter.drawLine(toQt(trace.arrowTip), toQt(trace.barb2));
    }
}

void DrawEquipotentialLine(QPainter &painter, const EquipotentialTrace &trace)
{
    usePen(painter, EquipotentialColour);
    if (trace.points.size() >= 2)
        drawPolyline(painter, trace.points);
}

void CopyBodiesToFieldViewport2D(const std::vector<BodyImage> &images, TViewport2D &fieldViewport)
{
    for (const BodyImage &image : images) {
        // A body behind the camera has no place to copy.
        if (!image.Visible)
            continue;
        DrawingScene scene(fieldViewport.picture());
        PaintBodyImage(scene.painter(), image, image.rect());
    }
}

void PaintGravitationalField(TViewport2D &fieldViewport, const FieldDrawing &drawing,
                             const std::vector<BodyImage> &images)
{
    fieldViewport.SetBackground(false);
    {
        DrawingScene scene(fieldViewport.picture());
        for (const auto &contour : drawing.equipotentials)
            DrawEquipotentialLine(scene.painter(), contour);
        for (const auto &line : drawing.fieldLines)
            DrawFieldLine(scene.painter(), line);
    }
    CopyBodiesToFieldViewport2D(images, fieldViewport);
}

FieldBodies DrawGravitationalField(TViewport2D &fieldViewport, const TViewport2D &mainViewport,
                                   const TCamera2D &camera, const TCelObjCollection &collection)
{
    FieldBodies bodies = FieldBodiesFromAbove(camera, collection, mainViewport.BodyImages, fieldViewport.width(),
                                              fieldViewport.height());
    PaintGravitationalField(fieldViewport, TraceGravitationalField(bodies.model, collection.Options), bodies.images);
    return bodies;
}
