#include "RenderFixture.h"

#include "render/DrawingScene.h"
#include "render/SecondViewport2D.h"

namespace {

constexpr QRgb Black = 0xFF000000u;

// A main view with a Sun at the origin and an Earth 1e8 m to its right, both marked as in a prepared run
// (the Sun is the main view's central body), and a second viewport of 200 x 150 beside it.
class SecondViewport2DTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        addBody("Sun", 0xFFFFFF00u, {0, 0, 0}).CentralBody = true;
        addBody("Earth", 0xFF2080FFu, {1e8, 0, 0}).ShowIMPos = true;
        collection().SecondViewportScale = static_cast<float>(Scale);
        collection().CMObj.PosCM = {5e7, 0, 0};
        second = std::make_unique<TViewport2D>(TViewport2D::Kind::Second, 200.0f, 150.0f, 1.0f);
        second->ObjectsFolder = folder.path();
        second->BackgroundFolder = folder.path();
    }

    TCelObjCollection &secondCollection() { return second->MyCelObjCollection; }

    void openSecondView(int choice)
    {
        InitializeViewport(*viewport, *second, choice);
        DrawSecondViewStart(camera, *second, AxesDrawing::Now, NumberLocale::point());
    }

    // One main tick: the bodies' new places, then the second view's drawing.
    void tickTo(TMYPoint3D sun, TMYPoint3D earth)
    {
        collection().AllCelObj[0].NewPos = collection().AllCelObj[0].PrevPos = sun;
        collection().AllCelObj[1].NewPos = collection().AllCelObj[1].PrevPos = earth;
        DrawSecondViewTick(camera, *viewport, *second);
    }

    QPointF centreOf(const BodyImage &image) const { return image.rect().center(); }

    int paintedPixels()
    {
        DrawingScene scene(second->picture());
        return countPixelsNot(second->picture(), Black);
    }

    std::unique_ptr<TViewport2D> second;
};

TEST_F(SecondViewport2DTest, TheCentreOfMassShowsItsMarkerEvenWhenTheMainViewHidesIt)
{
    collection().Options.ShowCM = false;
    collection().CMObj.Visible = false;
    openSecondView(0);
    EXPECT_EQ(secondCollection().CentralCelObj, -1);
    EXPECT_EQ(collection().SecondViewportCentralBody, -1);
    EXPECT_TRUE(secondCollection().Options.ShowCM);
    ASSERT_TRUE(second->CMImage.Visible);
    EXPECT_EQ(centreOf(second->CMImage), QPointF(100, 75)) << "the reference point sits in the middle";
}

TEST_F(SecondViewport2DTest, AChosenBodyKeepsTheMarkerToTheMainOption)
{
    collection().Options.ShowCM = false;
    openSecondView(2);
    EXPECT_FALSE(second->CMImage.Visible);
}

TEST_F(SecondViewport2DTest, TheChosenBodySitsAtTheCentreWhileTheOthersMoveAroundIt)
{
    openSecondView(2);
    ASSERT_EQ(secondCollection().CentralCelObj, 1);
    EXPECT_EQ(collection().SecondViewportCentralBody, 1);
    EXPECT_EQ(centreOf(second->BodyImages[1]), QPointF(100, 75));
    // The Sun is 1e8 m to the Earth's left: a tenth of the 200-pixel width.
    EXPECT_NEAR(centreOf(second->BodyImages[0]).x(), 80.0, 0.5);

    tickTo({0, 0, 0}, {0, 1e8, 0});
    EXPECT_EQ(centreOf(second->BodyImages[1]), QPointF(100, 75));
    EXPECT_NEAR(centreOf(second->BodyImages[0]).y(), 95.0, 0.5) << "the Sun now lies below the Earth on screen";
    EXPECT_EQ(secondCollection().AllCelObj[0].PositionStorage.NrItems, 2) << "each tick stores a trail sample";
}

// Turning with the primary, the line from the Sun to the Earth stays put on screen as the Earth goes round;
// from the centre of mass, or with the choice off, the view does not turn.
TEST_F(SecondViewport2DTest, TurningWithThePrimaryKeepsTheSunBesideTheEarth)
{
    collection().AllCelObj[0].Mass = 2e30f;
    collection().AllCelObj[1].Mass = 6e24f;
    collection().AllCelObj[1].v = {0, 1e4, 0};  // far below the escape speed of 2e5 m/s at 1e8 m
    collection().SecondViewportTurning = true;
    openSecondView(0);
    EXPECT_EQ(secondCollection().FramePrimary, -1) << "the centre of mass has no primary";
    openSecondView(2);
    ASSERT_EQ(secondCollection().FramePrimary, 0);
    EXPECT_NEAR(centreOf(second->BodyImages[0]).x(), 80.0, 0.5);

    tickTo({0, 0, 0}, {0, 1e8, 0});
    EXPECT_EQ(centreOf(second->BodyImages[1]), QPointF(100, 75));
    EXPECT_NEAR(centreOf(second->BodyImages[0]).x(), 80.0, 0.5) << "still to the Earth's left";
    EXPECT_NEAR(centreOf(second->BodyImages[0]).y(), 75.0, 0.5);

    collection().SecondViewportTurning = false;
    openSecondView(2);
    EXPECT_EQ(secondCollection().FramePrimary, -1);
}

TEST_F(SecondViewport2DTest, CopiesAreNeverCentralAndLeaveNoPeriodicStamps)
{
    openSecondView(1);
    const auto &copies = secondCollection().AllCelObj;
    ASSERT_EQ(copies.size(), 2u);
    for (size_t i = 0; i < copies.size(); ++i) {
        const TCelObj2D &body = collection().AllCelObj[i];
        EXPECT_EQ(copies[i].ObjName, body.ObjName);
        EXPECT_EQ(copies[i].TrailCol, body.TrailCol);
        EXPECT_EQ(copies[i].Radius, body.Radius);
        EXPECT_EQ(copies[i].ImageScale, body.ImageScale);
        EXPECT_EQ(copies[i].NewPos.X, body.NewPos.X);
        EXPECT_FALSE(copies[i].CentralBody);
        EXPECT_FALSE(copies[i].ShowIMPos);
    }
}

TEST_F(SecondViewport2DTest, TrailsAreDrawnWithTrailsOffAndGoAtTheNextRedraw)
{
    collection().Options.ShowTrails = false;
    openSecondView(1);
    const int before = paintedPixels();
    for (int k = 1; k <= 10; ++k)
        tickTo({0, 0, 0}, {1e8 * std::cos(k * 0.1), 1e8 * std::sin(k * 0.1), 0});
    EXPECT_GT(paintedPixels(), before + 10) << "the Earth's trail segments";
    second->setSize(240.0f, 150.0f);
    RedrawSecondView(camera, *second, AxesDrawing::Now, NumberLocale::point());
    EXPECT_EQ(paintedPixels(), 0);
}

TEST_F(SecondViewport2DTest, ThreeZoomsInGiveAScaleOf0729KeptForSaving)
{
    openSecondView(1);
    TSimulationData setup;
    for (int k = 0; k < 3; ++k)
        ZoomSecondView(SecondZoom::In, camera, *viewport, *second, setup, AxesDrawing::Now, NumberLocale::point());
    EXPECT_NEAR(secondCollection().ScaleFactor, 0.729 * Scale, 1e-9 * Scale);
    EXPECT_FLOAT_EQ(collection().SecondViewportScale, static_cast<float>(0.729 * Scale));
    EXPECT_FLOAT_EQ(setup.SecondViewportScale, collection().SecondViewportScale);
    EXPECT_EQ(collection().ScaleFactor, Scale) << "the main view keeps its own zoom";
    ZoomSecondView(SecondZoom::Out, camera, *viewport, *second, setup, AxesDrawing::Now, NumberLocale::point());
    EXPECT_NEAR(secondCollection().ScaleFactor, 0.729 * 1.1 * Scale, 1e-9 * Scale);
}

TEST_F(SecondViewport2DTest, AMainTickThatFailedLeavesTheSecondViewAsItWas)
{
    openSecondView(1);
    tickTo({0, 0, 0}, {std::nan(""), 0, 0});
    EXPECT_EQ(secondCollection().AllCelObj[1].NewPos.X, 1e8);
    EXPECT_EQ(secondCollection().AllCelObj[1].PositionStorage.NrItems, 1);
}

struct ChoiceCase {
    int choice;
    size_t bodies;
    int32_t central;
};

class CentralCelObjForTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CentralCelObjForTest, NamesABodyOrTheCentreOfMass)
{
    EXPECT_EQ(CentralCelObjFor(GetParam().choice, GetParam().bodies), GetParam().central);
}

INSTANTIATE_TEST_SUITE_P(Choices, CentralCelObjForTest,
                         ::testing::Values(ChoiceCase{0, 3, -1}, ChoiceCase{1, 3, 0}, ChoiceCase{3, 3, 2},
                                           ChoiceCase{4, 3, -1},   // a list longer than the bodies
                                           ChoiceCase{-1, 3, -1},  // nothing selected
                                           ChoiceCase{1, 0, -1}));

} // namespace
