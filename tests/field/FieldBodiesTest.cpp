#include "field/FieldBodies.h"
#include "render/DrawtoScreen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double SunEarthMetres = 1.496e11;

// The Sun at the origin and the Earth 1.496e11 m north of it (the direction a tilted camera foreshortens),
// on main views of 1200 x 800 pixels spanning 4e11 m, the origin panned off the middle.
class FieldBodiesFromAboveTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        c.ScaleFactor = 4e11;
        c.OrFrac = {0.45f, 0.6f};
        c.G = 6.674e-11;
        add("Sun", 1.99e30f, 7e8f, 20.0f, {0.0, 0.0, 0.0});
        add("Earth", 5.98e24f, 6.378e6f, 800.0f, {0.0, SunEarthMetres, 0.0});
        camera.d = static_cast<float>(0.6 * c.ScaleFactor);
    }
    void add(const char *name, float mass, float radius, float scale, TMYPoint3D position)
    {
        TCelObj2D body(name, 0xFF2080FFu);
        body.Mass = mass;
        body.Radius = radius;
        body.ImageScale = scale;
        body.PosRelToCentralBody = position;
        c.AllCelObj.push_back(std::move(body));
    }
    // The main view drawn through the camera at the given angle.
    TViewport2D &drawMainView(TViewport2D &view, float degrees)
    {
        view.ObjectsFolder = folder.path();
        camera.setAngle(degrees * std::numbers::pi_v<float> / 180);
        SetPrevScreenPositions(camera, c, view);
        DrawBodies(camera, c, view);
        return view;
    }

    QTemporaryDir folder;
    TCelObjCollection c;
    TCamera2D camera;
};

} // namespace

TEST_P(FieldBodiesFromAboveTest, PlacesTheBodiesAsTheMainViewLookingStraightDownDoes)
{
    TViewport2D straightDown(TViewport2D::Kind::Main, 1200.0f, 800.0f, 1.0f);
    drawMainView(straightDown, 0.0f);
    const TPointF sunDown = c.AllCelObj[0].PrevScreenPos, earthDown = c.AllCelObj[1].PrevScreenPos;
    TViewport2D tilted(TViewport2D::Kind::Main, 1200.0f, 800.0f, 1.0f);
    drawMainView(tilted, GetParam());

    const FieldBodies field = FieldBodiesFromAbove(camera, c, tilted.BodyImages, 1200.0f, 800.0f);
    EXPECT_EQ(camera.Phi, GetParam() * std::numbers::pi_v<float> / 180) << "the main camera is left as it is";
    ASSERT_EQ(field.model.size(), 2u);
    ASSERT_EQ(field.images.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const BodyImage &down = straightDown.BodyImages[i];
        EXPECT_EQ(field.images[i].rect(), down.rect()) << "the same place and size as straight down, body " << i;
        EXPECT_EQ(field.model.imageWidth[i], down.Width);
        EXPECT_TRUE(field.images[i].Visible);
        EXPECT_EQ(field.images[i].discColor, tilted.BodyImages[i].discColor) << "the main view's picture";
    }
    EXPECT_EQ((TPointF{field.model.x[0], field.model.y[0]}), sunDown);
    EXPECT_EQ((TPointF{field.model.x[1], field.model.y[1]}), earthDown);
    // The Sun sits on the origin, panned as the main view pans it, and the Earth is its true distance away.
    EXPECT_FLOAT_EQ(field.model.x[0], 0.45f * 1200);
    EXPECT_FLOAT_EQ(field.model.y[0], 0.6f * 800);
    const double pixels = std::hypot(field.model.x[1] - field.model.x[0], field.model.y[1] - field.model.y[0]);
    EXPECT_NEAR(pixels * field.model.metresPerPixel, SunEarthMetres, 1e-6 * SunEarthMetres);
    EXPECT_EQ(field.model.names[1], "Earth");
    EXPECT_DOUBLE_EQ(field.model.gm[0], c.G * 1.99e30f);
}

INSTANTIATE_TEST_SUITE_P(MainCameraAngles, FieldBodiesFromAboveTest, ::testing::Values(0.0f, 30.0f, 60.0f, 90.0f));
