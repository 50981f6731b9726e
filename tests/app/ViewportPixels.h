#pragma once

#include "render/DrawingScene.h"
#include "render/Viewport2D.h"

#include <mutex>

// How many pixels of a viewport's picture have the colour, read under the drawing lock like any painting.
inline int pixelsOf(TViewport2D &viewport, QRgb colour)
{
    std::lock_guard<std::mutex> lock(DrawingScene::drawingLock());
    const QImage &picture = viewport.picture();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}
