/*
 * Checks DrawGravitationalField on a scene with one star at the centre of an 800 x 600 view, at
 * 1e6 m per pixel, so a distance in metres gives a pixel offset from (400, 300). SetUp lays out
 * the bodies and draws them on the main view first. The field picture shows each body as the main
 * view drew it: the centre pixel must equal mainView.ComposeView(). drawField sets both field
 * switches through the collection's options and returns the field view's picture. The tests then
 * probe pixels at points worked out from this geometry, count exact colours, or compare whole
 * pictures.
 */
#include "FieldTestModels.h"

#include "field/GravitationalField.h"
#include "render/CameraRoutines.h"
#include "render/DrawtoScreen.h"
#include "render/Viewport2D.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace {

// A main view and a field view of 800 x 600 logical pixels at device-pixel ratio 1, a camera looking
// straight down, and one star in the middle drawn as a shaded disc 20 px across.
class GravitationalFieldTest : public ::testing::Test {
protected:
    static constexpr double Scale = 8e8;  // m across the width: 1e6 m per pixel

    void SetUp() override
    {
        // Both views take their folders from this directory, so the test stops here if it could
        // not be created.
        ASSERT_TRUE(folder.isValid());
        for (auto *v : {&mainView, &fieldView}) {
            v->ObjectsFolder = folder.path();
            v->BackgroundFolder = folder.path();
        }
        collection().ScaleFactor = Scale;
        camera.setAngle(0.0f);
        camera.d = static_cast<float>(0.6 * Scale);
        TCelObj2D star("Star", 0xFFFF0000u);
        star.Mass = 2e30f;
        star.Radius = 1e7f;  // 10 px
        star.ImageScale = 1.0f;
        collection().AllCelObj.push_back(std::move(star));
        // Screen positions have to be set before DrawBodies, so every test starts with the star
        // already drawn in the main view that the field drawing reads.
        SetPrevScreenPositions(camera, collection(), mainView);
        DrawBodies(camera, collection(), mainView);
    }

    TCelObjCollection &collection() { return mainView.MyCelObjCollection; }

    void drawMainView(float degrees)
    {
        // Converts degrees to radians: 30 gives about 0.5236.
        camera.setAngle(degrees * std::numbers::pi_v<float> / 180);
        SetPrevScreenPositions(camera, collection(), mainView);
        DrawBodies(camera, collection(), mainView);
    }

    QImage drawField(bool lines, bool equipotentials)
    {
        // Options is assigned as a whole, so each call sets both switches and keeps nothing from
        // an earlier call.
        collection().Options = fieldOptions(lines, equipotentials);
        DrawGravitationalField(fieldView, mainView, camera, collection());
        return fieldView.picture();
    }

    // Whether a pixel of the colour lies within one pixel of (x, y).
    static bool near(const QImage &image, float x, float y, QRgb colour)
    {
        // Scans the 3 x 3 block around the truncated coordinates, so callers keep points at least
        // one pixel inside the image; 400 + 150·cos 0.05 ≈ 549.81 checks columns 548 to 550.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour)
                    return true;
        return false;
    }

    static int count(const QImage &image, QRgb colour)
    {
        int n = 0;
        // Only an exact colour match counts, so a blended pixel of a line is not included.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    QTemporaryDir folder;
    // Both views have the same size and ratio, so a pixel of the field picture lines up with the
    // same pixel of the main view.
    TViewport2D mainView{TViewport2D::Kind::Main, 800.0f, 600.0f, 1.0f};
    TViewport2D fieldView{TViewport2D::Kind::Field, 800.0f, 600.0f, 1.0f};
    TCamera2D camera;
};

} // namespace

TEST_F(GravitationalFieldTest, PaintsGreyRadialLinesAndBlueCirclesUnderTheStampedBody)
{
    const QImage picture = drawField(true, true);
    ASSERT_EQ(picture.size(), QSize(800, 600));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    // The first line leaves at 0.05 rad; a point 150 px out lies on it.
    EXPECT_TRUE(near(picture, 400 + 150 * std::cos(0.05f), 300 + 150 * std::sin(0.05f), FieldLineColour));
    // The outermost circle (radius 200) crosses the vertical half-way between two lines.
    EXPECT_TRUE(near(picture, 400.0f, 100.0f, EquipotentialColour));
    EXPECT_TRUE(near(picture, 400.0f, 500.0f, EquipotentialColour));
    // The centre pixel belongs to the star, so it must match the main view's composed image and
    // hold no field colour.
    EXPECT_EQ(picture.pixel(400, 300), mainView.ComposeView().pixel(400, 300)) << "the body as the main view shows it";
    EXPECT_NE(picture.pixel(400, 300), 0xFF000000u);
    // This corner is about 493 px from the centre, well beyond the outermost circle of radius 200.
    EXPECT_EQ(picture.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(picture.pixel(795, 5), 0xFF000000u) << "beyond the last circle and between lines";
}

TEST_F(GravitationalFieldTest, EachSwitchDrawsOnlyItsOwnLines)
{
    const QImage lines = drawField(true, false);
    // With circles off, there must be more than 50 × 200 = 10,000 pixels in the line colour and
    // none in the circle colour; the second call swaps the switches.
    EXPECT_GT(count(lines, FieldLineColour), 50 * 200);
    EXPECT_EQ(count(lines, EquipotentialColour), 0);
    const QImage contours = drawField(false, true);
    EXPECT_EQ(count(contours, FieldLineColour), 0);
    // With lines off, at least 19 × 60 = 1140 pixels must have the circle colour.
    EXPECT_GT(count(contours, EquipotentialColour), 19 * 60);
}

TEST_F(GravitationalFieldTest, BothSwitchesOffLeaveTheBlackBackgroundAndTheBodies)
{
    const QImage picture = drawField(false, false);
    // toAlignedRect rounds the first body image's rectangle outward to whole pixels; this is the
    // only area allowed to hold non-black pixels.
    const QRect body = mainView.BodyImages[0].rect().toAlignedRect();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!body.contains(x, y)) {
                ASSERT_EQ(picture.pixel(x, y), 0xFF000000u) << x << "," << y;
            }
        }
    EXPECT_NE(picture.pixel(400, 300), 0xFF000000u);
}

TEST_F(GravitationalFieldTest, RedrawingClearsWhatWasDrawnBefore)
{
    // The picture from this call is thrown away; any of its lines left on the field view would
    // show up in the second picture.
    drawField(true, true);
    const QImage picture = drawField(false, false);
    EXPECT_EQ(count(picture, FieldLineColour) + count(picture, EquipotentialColour), 0);
}

TEST_F(GravitationalFieldTest, ATiltedMainCameraDrawsTheFieldSeenFromStraightAbove)
{
    // A planet 150 px north of the star: a tilted camera shows it nearer.
    TCelObj2D planet("Planet", 0xFF2080FFu);
    // 1.5e8 m at 1e6 m per pixel puts the planet 150 px from the star, at (400, 150) when seen
    // straight down.
    planet.Mass = 2e29f;
    planet.Radius = 5e6f;
    planet.ImageScale = 1.0f;
    planet.PosRelToCentralBody = {0.0, 1.5e8, 0.0};
    collection().AllCelObj.push_back(std::move(planet));
    drawMainView(0.0f);
    // copy() takes a deep copy of the first picture before the views draw again.
    const QImage straightDown = drawField(true, true).copy();
    drawMainView(30.0f);
    // At 30° the planet's screen y must lie more than 10 px past 150, toward the star at 300,
    // which shows the main view really changed.
    ASSERT_GT(collection().AllCelObj[1].PrevScreenPos.Y - 150.0f, 10.0f) << "the main view shows it foreshortened";
    // The field ignores the main camera's tilt and must match the straight-down picture pixel for
    // pixel.
    EXPECT_EQ(drawField(true, true), straightDown);
    EXPECT_NE(straightDown.pixel(400, 150), 0xFF000000u) << "the planet 150 px above the star";
}
