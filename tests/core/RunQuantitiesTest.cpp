#include "CoreTestSupport.h"

#include "core/RunQuantities.h"
#include "core/WriteOrbitData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace coretest;

namespace {

struct LengthCase {
    const char *what;
    TMYPoint3D P;
    double length;
};

class ShownLengthTest : public testing::TestWithParam<LengthCase> {};

// Where the squares stay normal doubles the plain root is kept bit for bit; beyond, the scaled form
// still gives the length to rounding, and only a length beyond the double range is infinite.
TEST_P(ShownLengthTest, IsTheLengthWheneverItIsADouble)
{
    const LengthCase &c = GetParam();
    if (std::isfinite(c.length))
        EXPECT_NEAR(ShownLength(c.P), c.length, 4 * std::numeric_limits<double>::epsilon() * c.length);
    else
        EXPECT_FALSE(std::isfinite(ShownLength(c.P)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownLengthTest,
    testing::Values(LengthCase{"ordinary", {3, 4, 12}, 13}, LengthCase{"zero", {0, 0, 0}, 0},
                    LengthCase{"past_1e154", {3e200, -4e200, 0}, 5e200},
                    LengthCase{"near_the_largest_double", {0, 1e308, 1e308}, std::sqrt(2.0) * 1e308},
                    LengthCase{"below_1e_minus_154", {3e-170, 0, 4e-170}, 5e-170},
                    LengthCase{"beyond_the_double_range", {1.5e308, 1.5e308, 0}, INFINITY},
                    LengthCase{"not_a_number", {NAN, 0, 0}, NAN}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(ShownLength, KeepsThePlainRootBitForBit)
{
    const TMYPoint3D P{1.496e11, -2.5e7, 3.3e3};
    EXPECT_EQ(ShownLength(P), P.Length());
}

// The readout of two bodies 1e200 m apart: where the squares overflowed it said INF.
TEST(ShownNumbersAreFinite, BodiesFarApartAreShownWithTheirDistance)
{
    TCelObjCollection c;
    addRows(c, {bodyRow("Far", 1, 1, {-1e197, 0, 0}), bodyRow("Away", 1, 1, {1e197, 0, 0})});
    for (TCelObj2D &b : c.AllCelObj) {
        b.NewPos = b.PrevPos;
        b.PaddedName = (b.ObjName + "   ").substr(0, 6);
    }
    c.CMObj.Visible = true;
    c.Options.ShowDistance = true;
    c.DeltaT = 1;
    EXPECT_TRUE(ShownNumbersAreFinite(c));
    const auto lines = WriteOrbitData(c, NumberLocale::point());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Far    - CM     1.00E197");
    EXPECT_EQ(lines[2], "Far    - Away   2.00E197");
}

// Each number the run shows, made unrepresentable on its own while positions and velocities stay finite.
TEST(ShownNumbersAreFinite, FailsForAnyNumberThatIsNoLongerADouble)
{
    const auto twoBodies = [](TCelObjCollection &c) {
        addRows(c, {bodyRow("A", 1, 1, {0, 0, 0}), bodyRow("B", 1, 1, {1, 0, 0})});
        for (TCelObj2D &b : c.AllCelObj)
            b.NewPos = b.PrevPos;
        c.DeltaT = 1;
    };
    const std::pair<const char *, void (*)(TCelObjCollection &)> breaks[] = {
        {"distance", [](TCelObjCollection &c) { c.AllCelObj[0].NewPos.X = -1e308, c.AllCelObj[1].NewPos.X = 1e308; }},
        {"distance to the centre of mass", [](TCelObjCollection &c) { c.CMObj.PosCM.Y = -1.7e308, c.AllCelObj[0].NewPos.Y = 1e308; }},
        // Massless, so that no kinetic energy overflows first.
        {"relative speed", [](TCelObjCollection &c) {
             c.AllCelObj[0].v.Z = 1.7e308, c.AllCelObj[1].v.Z = -1e308;
             c.AllCelObj[0].Mass = c.AllCelObj[1].Mass = 0;
         }},
        {"acceleration", [](TCelObjCollection &c) { c.AllCelObj[1].a = {1.5e308, 1.5e308, 0}; }},
        {"kinetic energy", [](TCelObjCollection &c) { c.AllCelObj[1].v.X = 1e155; }},
        {"potential energy", [](TCelObjCollection &c) { c.G = 1e300, c.AllCelObj[0].Mass = c.AllCelObj[1].Mass = 1e30f; }},
        {"displayed time", [](TCelObjCollection &c) { c.DisplayedTime = -INFINITY; }},
        // A finite energy far from a tiny one at the start: their ratio is the readout's energy error.
        {"energy error", [](TCelObjCollection &c) { c.AllCelObj[1].v.X = 1e150, c.StartEnergy = 1e-320; }},
    };
    TCelObjCollection sound;
    twoBodies(sound);
    EXPECT_TRUE(ShownNumbersAreFinite(sound));
    for (const auto &[what, breakIt] : breaks) {
        TCelObjCollection c;
        twoBodies(c);
        breakIt(c);
        EXPECT_FALSE(ShownNumbersAreFinite(c)) << what;
    }
}

} // namespace
