#include "RenderFixture.h"

#include "render/ViewOverlay.h"

#include <QPainter>

namespace {

constexpr QRgb Cyan = 0xFF00FFFFu;

class ViewOverlayTest : public RenderFixture {
protected:
    static double metres(double pixels) { return pixels * Scale / 400; }
    QImage paint(const PreviewPaths &preview)
    {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintPreviewPaths(painter, camera, collection(), *viewport, preview);
        return image;
    }
};

} // namespace

// A preview path is a thin dotted line in the body's colour: about every other pixel along it.
TEST_F(ViewOverlayTest, PreviewPathsAreDottedInTheBodysColour)
{
    PreviewPaths preview;
    preview.colours = {Cyan};
    preview.paths = {{{metres(-100), 0, 0}, {metres(0), 0, 0}, {metres(100), 0, 0}}};
    const QImage image = paint(preview);
    int lit = 0;
    for (int x = 95; x <= 305; ++x)
        lit += image.pixel(x, 150) == Cyan;
    EXPECT_GT(lit, 60);
    EXPECT_LT(lit, 140);
    EXPECT_EQ(countPixels(image, Cyan), lit);
}

// A path that runs behind the camera is cut where it meets the near plane, not mirrored across the view.
TEST_F(ViewOverlayTest, APathThroughTheCameraIsCutAtTheNearPlane)
{
    PreviewPaths preview;
    preview.colours = {Cyan};
    const double d = camera.d;
    preview.paths = {{{metres(20), metres(20), 0}, {metres(20), metres(20), 2 * d}}};
    const QImage image = paint(preview);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_NE(image.pixel(x, y), Cyan) << x << " " << y;  // nothing on the mirrored side
}
