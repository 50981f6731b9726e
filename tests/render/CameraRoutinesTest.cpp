#include "render/CameraRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr TPointF Centre{0.5f, 0.5f};

class TCamera2DExamples : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        S = GetParam();
        camera.setAngle(0.0f);
        camera.d = static_cast<float>(0.6 * S);
    }
    TPointF project(TMYPoint3D P) const { return camera.RealPosToScreenPos(P, static_cast<float>(S), 1000, 600, Centre); }

    double S = 0.0;
    TCamera2D camera;
};

} // namespace

TEST(TCamera2D, ResetKeepsDistanceAndSetsThetaToHalfPi)
{
    TCamera2D camera;
    camera.setAngle(0.5f);
    camera.d = 123.0f;
    camera.Reset();
    EXPECT_EQ(camera.Phi, 0.0f);
    EXPECT_EQ(camera.Theta, 1.5707964f);
    EXPECT_EQ(camera.d, 123.0f);
    EXPECT_EQ(camera.sinPhi, std::sin(0.5f));  // the cache is the caller's to refresh
}

TEST_P(TCamera2DExamples, PointsInThePlaneProjectExactly)
{
    EXPECT_EQ(project({0.25 * S, 0, 0}), (TPointF{750.0f, 300.0f}));
    EXPECT_EQ(project({0, 0.1 * S, 0}), (TPointF{500.0f, 200.0f}));
}

TEST_P(TCamera2DExamples, HalfWayToTheCameraDoublesTheDistanceFromTheOrigin)
{
    const TPointF p = project({0.25 * S, 0, 0.3 * S});
    EXPECT_FLOAT_EQ(p.X, 1000.0f);
    EXPECT_FLOAT_EQ(p.Y, 300.0f);
}

// Screen coordinates are single precision: the examples come out exactly for scales whose tenth and
// quarter keep their ratio to the scale in single precision, as these do.
INSTANTIATE_TEST_SUITE_P(Scales, TCamera2DExamples, ::testing::Values(1e9, 1e10, 4e11, 1e12, 7.3e5));

TEST(TCamera2D, DepthZeroIsNotFiniteAndBehindTheCameraIsMirrored)
{
    TCamera2D camera;
    camera.setAngle(0.0f);
    camera.d = 600.0f;
    const TPointF atEye = camera.RealPosToScreenPos({100, 0, 600}, 1000, 1000, 600, Centre);
    EXPECT_FALSE(std::isfinite(atEye.X));
    EXPECT_FALSE(camera.IsInFrontOfNearPlane(camera.CameraCoord({100, 0, 600})));
    const TPointF behind = camera.RealPosToScreenPos({100, 0, 1200}, 1000, 1000, 600, Centre);
    EXPECT_LT(behind.X, 500.0f);  // +x lands left of the origin point
    EXPECT_FALSE(camera.IsInFrontOfNearPlane(camera.CameraCoord({100, 0, 1200})));
}

TEST(TCamera2D, XAxisStaysOnTheOriginLineAtEveryAngle)
{
    TCamera2D camera;
    camera.d = 600.0f;
    for (int degrees = 0; degrees <= 90; degrees += 5) {
        camera.setAngle(static_cast<float>(degrees * std::numbers::pi / 180));
        const TMYPoint3D c = camera.CameraCoord({250, 0, 0});
        EXPECT_EQ(c.Z, 600.0) << degrees;
        const TPointF p = camera.CameraCoordToScreenPos(c, 1000, 1000, 600, Centre);
        EXPECT_FLOAT_EQ(p.Y, 300.0f) << degrees;
        EXPECT_FLOAT_EQ(p.X, 750.0f) << degrees;
    }
}

TEST(TCamera2D, EdgeOnViewPutsZUpAndYIntoTheDepth)
{
    TCamera2D camera;
    camera.d = 600.0f;
    camera.setAngle(static_cast<float>(std::numbers::pi / 2));
    EXPECT_NEAR(camera.CameraCoord({0, 100, 0}).Z, 700.0, 1e-3);
    EXPECT_LT(camera.RealPosToScreenPos({0, 0, 100}, 1000, 1000, 600, Centre).Y, 300.0f);
}

TEST(TCamera2D, StaleSinAndCosKeepTheOldAngle)
{
    TCamera2D camera;
    camera.d = 600.0f;
    camera.setAngle(0.0f);
    const TPointF before = camera.RealPosToScreenPos({0, 100, 50}, 1000, 1000, 600, Centre);
    camera.Phi = 1.0f;
    EXPECT_EQ(camera.RealPosToScreenPos({0, 100, 50}, 1000, 1000, 600, Centre), before);
}

TEST(TCamera2D, ImageCornerIsCentredOnTheProjectedPoint)
{
    TCamera2D camera;
    camera.setAngle(0.0f);
    camera.d = 600.0f;
    EXPECT_EQ(camera.RealPosToScreenPosImage({250, 0, 0}, 1000, 1000, 600, Centre, 20, 10), (TPointF{740.0f, 295.0f}));
}

namespace {

struct InverseCase {
    int degrees;
    double planeZ;  // in view widths
    TPointF origin;
};

class TCamera2DInverse : public ::testing::TestWithParam<InverseCase> {};

} // namespace

// A point of the plane through a body parallel to xy, projected and inverted, comes back: what the
// mouse points at is where a dragged body goes.
TEST_P(TCamera2DInverse, APlanePointProjectedAndInvertedComesBack)
{
    const InverseCase param = GetParam();
    const double S = 3e11, W = 1600, H = 900;
    TCamera2D camera;
    camera.setAngle(static_cast<float>(param.degrees * std::numbers::pi / 180));
    camera.d = static_cast<float>(0.6 * S);
    const double z = param.planeZ * S;
    for (const TMYPoint3D &P : {TMYPoint3D{0, 0, z}, TMYPoint3D{0.31 * S, -0.12 * S, z},
                                TMYPoint3D{-0.2 * S, 0.17 * S, z}, TMYPoint3D{1e3, -2e3, z}}) {
        const ViewPoint screen = camera.ProjectExact(P, S, W, H, param.origin);
        TMYPoint3D back;
        ASSERT_TRUE(camera.ScreenPosToPlane(screen, z, S, W, H, param.origin, back)) << P.X << " " << P.Y;
        EXPECT_LE((back - P).Length(), 1e-9 * S) << param.degrees << " " << P.X << " " << P.Y;
        EXPECT_EQ(back.Z, z);
        // The drawing's single-precision projection lands on the same pixel.
        const TPointF drawn = camera.RealPosToScreenPos(P, float(S), float(W), float(H), param.origin);
        EXPECT_NEAR(drawn.X, screen.X, 0.01);
        EXPECT_NEAR(drawn.Y, screen.Y, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, TCamera2DInverse,
                         ::testing::Values(InverseCase{0, 0.0, {0.5f, 0.5f}}, InverseCase{30, 0.0, {0.5f, 0.5f}},
                                           InverseCase{45, 0.1, {0.3f, 0.6f}}, InverseCase{60, -0.15, {0.5f, 0.5f}},
                                           InverseCase{75, 0.0, {0.7f, 0.4f}}, InverseCase{85, 0.05, {0.5f, 0.5f}}));

TEST(TCamera2D, APlaneSeenEdgeOnOrBeyondTheHorizonHasNoPointUnderTheMouse)
{
    TCamera2D camera;
    camera.d = 600.0f;
    camera.setAngle(0.0f);
    EXPECT_NEAR(camera.PlaneViewAngle({0, 0, 0}), std::numbers::pi / 2, 1e-9);
    camera.setAngle(static_cast<float>(std::numbers::pi / 2));
    EXPECT_LT(camera.PlaneViewAngle({0, 0, 0}), 1e-6);
    // At 60 degrees the plane's horizon lies above the origin: a point above it meets the plane behind the eye.
    camera.setAngle(static_cast<float>(std::numbers::pi / 3));
    TMYPoint3D world;
    EXPECT_FALSE(camera.ScreenPosToPlane({500, -2000}, 0.0, 1000, 1000, 600, Centre, world));
    EXPECT_TRUE(camera.ScreenPosToPlane({500, 400}, 0.0, 1000, 1000, 600, Centre, world));
}
