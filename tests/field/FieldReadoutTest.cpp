#include "FieldTestModels.h"

#include "core/WriteRoutines.h"
#include "field/FieldReadout.h"

#include <gtest/gtest.h>

namespace {

// The Earth in the middle of the view, its image 40 px across at an enlargement of 4 (a 5 px disc).
FieldModel earth()
{
    FieldModel model = emptyModel();
    model.addBody("Earth", {400.0f, 300.0f}, 5.97e24f, 40.0f, 4.0f, DefaultG);
    return model;
}

} // namespace

TEST(FieldReadout, SingleBodyReadsGMOverRSquaredAndMinusGMOverR)
{
    // 150 px right and 200 px down: 250 px = 2.5e8 m.
    const auto lines = FieldReadoutAt(earth(), fieldOptions(true, true), {550.0f, 500.0f}, NumberLocale::comma());
    const double GM = DefaultG * 5.97e24f, r = 2.5e8;
    EXPECT_EQ(lines, (std::vector<std::string>{
                                 "Field strength: " + FormatNumber(GM / (r * r), NumberLocale::comma()) + " N/kg",
                                 "Potential: " + FormatNumber(-GM / r, NumberLocale::comma()) + " J/kg",
                                 "Distance to Earth : 2,50E5 km"}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Field strength: 0,00637 N/kg");
    EXPECT_EQ(lines[1], "Potential: -1,59E6 J/kg");
}

TEST(FieldReadout, ListsOnlyDistancesWithLinesAndEquipotentialsOff)
{
    FieldModel model = earth();
    model.addBody("Moon", {600.0f, 300.0f}, 7.35e22f, 20.0f, 4.0f, DefaultG);
    EXPECT_EQ(FieldReadoutAt(model, fieldOptions(false, false), {400.0f, 400.0f}, NumberLocale::point()),
              (std::vector<std::string>{"Distance to Earth : 1.00E5 km", "Distance to Moon : 2.24E5 km"}));
    EXPECT_EQ(MemoFieldHeight(2), 45.0f);
}

struct BodyClickCase {
    float right;  // px right of the centre of a Sun drawn 75 px across at an enlargement of 20
    bool readout;
};

class BodyClickTest : public ::testing::TestWithParam<BodyClickCase> {};

TEST_P(BodyClickTest, ClicksOnTheBodyAsDrawnGiveNoReadout)
{
    FieldModel model = emptyModel();
    model.addBody("Sun", {400.0f, 300.0f}, 1.99e30f, 75.0f, 20.0f, DefaultG);
    const TPointF click{400.0f + GetParam().right, 300.0f};
    EXPECT_EQ(PointOnBodyImage(model, click), !GetParam().readout);
    EXPECT_EQ(FieldReadoutAt(model, fieldOptions(true, true), click, NumberLocale::point()).size(),
              GetParam().readout ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Clicks, BodyClickTest,
                         ::testing::Values(BodyClickCase{0.0f, false}, BodyClickCase{1.8f, false},
                                           BodyClickCase{20.0f, false}, BodyClickCase{37.4f, false},
                                           BodyClickCase{37.6f, true}, BodyClickCase{60.0f, true}));

struct PlaceCase {
    TPointF click;
    float x;
    float y;
};

class MemoFieldPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MemoFieldPlaceTest, StaysInsideTheViewNearItsEdges)
{
    // Three lines: 65 px high, 340 px wide, on an 800 x 600 view.
    const MemoFieldPlace place = PlaceMemoField(GetParam().click, 800.0f, 600.0f, MemoFieldWidth, MemoFieldHeight(3));
    EXPECT_EQ(place.x, GetParam().x);
    EXPECT_EQ(place.y, GetParam().y);
    EXPECT_EQ(place.width, 340.0f);
    EXPECT_EQ(place.height, 65.0f);
    EXPECT_LE(place.x + place.width, 800.0f);
    EXPECT_LE(place.y + place.height, 600.0f);
}

INSTANTIATE_TEST_SUITE_P(Clicks, MemoFieldPlaceTest,
                         ::testing::Values(PlaceCase{{100, 100}, 100, 100}, PlaceCase{{459.5f, 534.5f}, 459.5f, 534.5f},
                                           PlaceCase{{460, 100}, 456, 100}, PlaceCase{{790, 100}, 456, 100},
                                           PlaceCase{{100, 535}, 100, 531}, PlaceCase{{799, 599}, 456, 531}));

TEST(MemoFieldPlace, ViewSmallerThanThePanelShowsItFromTheTopLeft)
{
    const MemoFieldPlace place = PlaceMemoField({200, 100}, 300.0f, 200.0f, MemoFieldWidth, MemoFieldHeight(12));
    EXPECT_EQ(place.x, 0.0f);
    EXPECT_EQ(place.y, 0.0f);
}
