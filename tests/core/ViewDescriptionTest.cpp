#include "core/ColourNames.h"
#include "core/ViewDescription.h"

#include <gtest/gtest.h>

namespace {

// Bodies placed where the view shows them (relative to its centre), with their velocities.
class ViewDescriptionTest : public ::testing::Test {
protected:
    void add(const std::string &name, float mass, TMYPoint3D p, TMYPoint3D v)
    {
        TCelObj2D body(name, 0xFFFFFFFFu);
        body.Mass = mass;
        body.PosRelToCentralBody = p;
        body.v = v;
        c.AllCelObj.push_back(std::move(body));
    }
    std::string described() { return DescribeView(c, "3.00 days", NumberLocale::point()); }

    TCelObjCollection c;
};

// The Moon is told from the Earth, not from the Sun that pulls it harder: the primary is the nearest
// heavier body, and the speed is the one relative to it.
TEST_F(ViewDescriptionTest, EachBodyFromItsNearestHeavierBodyAndTheHeaviestFromTheCentre)
{
    add("Sun", 2e30f, {1e9, 0, 0}, {0, 10, 0});
    add("Earth", 6e24f, {1.5e11, 0, 0}, {0, 30000, 0});
    add("Moon", 7e22f, {1.5e11, 4e8, 0}, {-1000, 30000, 0});
    EXPECT_EQ(described(), "Time: 3.00 days. 3 bodies. Sun: 1.00E6 km from the centre, speed 10.0 m/s. "
                           "Earth: 1.49E8 km from Sun, speed 29990 m/s. Moon: 4.00E5 km from Earth, speed 1000 m/s.");
}

TEST_F(ViewDescriptionTest, EqualMassesAreBothToldFromTheCentreAndOneBodyIsSingular)
{
    add("Star A", 1e30f, {-1e9, 0, 0}, {0, -5, 0});
    add("Star B", 1e30f, {1e9, 0, 0}, {0, 5, 0});
    EXPECT_EQ(described(), "Time: 3.00 days. 2 bodies. Star A: 1.00E6 km from the centre, speed 5.00 m/s. "
                           "Star B: 1.00E6 km from the centre, speed 5.00 m/s.");
    c.AllCelObj.pop_back();
    EXPECT_EQ(described(), "Time: 3.00 days. 1 body. Star A: 1.00E6 km from the centre, speed 5.00 m/s.");
}

TEST_F(ViewDescriptionTest, AStopNamesTheCollidedBodiesWhenThereAreAny)
{
    add("Sun", 2e30f, {}, {});
    add("Earth", 6e24f, {1e9, 0, 0}, {});
    EXPECT_EQ(StopAnnouncement(c), "Stopped.");
    EXPECT_EQ(StopAnnouncement(c, 1, 0), "Earth and Sun have collided. Stopped.");
    EXPECT_EQ(StopAnnouncement(c, 0, 7), "Stopped.");
}

TEST(ColourName, ThePresetColoursAndTheGreysHaveTheNamesAListenerExpects)
{
    const std::pair<uint32_t, const char *> cases[] = {
        {0xFFFFFF00, "Yellow"},     {0xFF0000FF, "Blue"},  {0xFF808080, "Grey"},   {0xFFFF0000, "Red"},
        {0xFFBBFFFF, "Light cyan"}, {0xFF75BAFF, "Sky blue"}, {0xFFFFFFFF, "White"}, {0xFF000000, "Black"},
        {0x00FFFF00, "Yellow"},  // the alpha is not part of the colour's name
    };
    for (const auto &[argb, name] : cases)
        EXPECT_EQ(ColourName(argb), name) << std::hex << argb;
}

} // namespace
