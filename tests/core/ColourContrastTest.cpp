#include "core/ColourContrast.h"
#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Black = 0xFF000000;
constexpr uint32_t Cornsilk = 0xFFFFF8DC;  // the charts' ground

int channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// Hue in degrees as HSL and HSV define it; -1 for a grey.
double hueOf(uint32_t argb)
{
    const double r = channel(argb, 16), g = channel(argb, 8), b = channel(argb, 0);
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high == low)
        return -1;
    const double spread = high - low;
    const double sixth = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return std::fmod(sixth * 60 + 360, 360);
}

TEST(ColourContrast, MeasuresAsWcagDoes)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(White), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Black), 0.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFF3366CC, 0xFF3366CC), 1.0);
    // #767676 is the lightest grey with 4.5:1 on white.
    EXPECT_NEAR(ContrastRatio(0xFF767676, White), 4.54, 0.005);
    EXPECT_LT(ContrastRatio(0xFF777777, White), 4.5);
    // The alpha is not looked at.
    EXPECT_DOUBLE_EQ(ContrastRatio(0x00FFFF00, Cornsilk), ContrastRatio(0xFFFFFF00, Cornsilk));
}

struct ShadeCase {
    const char *what;
    uint32_t colour, ground;
    double minRatio;
    bool darker;  // else lighter
};

class ShadeForContrastCases : public ::testing::TestWithParam<ShadeCase> {};

// The shade found stands out enough, only just (the next whole step back towards the colour would not), and
// keeps the hue and the alpha.
TEST_P(ShadeForContrastCases, FindsTheNearestShadeOfTheSameHueThatStandsOut)
{
    const ShadeCase &c = GetParam();
    ASSERT_LT(ContrastRatio(c.colour, c.ground), c.minRatio);
    const uint32_t shade = ShadeForContrast(c.colour, c.ground, c.minRatio);
    EXPECT_GE(ContrastRatio(shade, c.ground), c.minRatio);
    EXPECT_LT(ContrastRatio(shade, c.ground), c.minRatio * 1.04);
    EXPECT_EQ(shade >> 24, c.colour >> 24);
    EXPECT_EQ(RelativeLuminance(shade) < RelativeLuminance(c.colour), c.darker);
    const double hue = hueOf(c.colour);
    if (hue < 0)
        EXPECT_EQ(hueOf(shade), -1.0);
    else
        EXPECT_NEAR(hueOf(shade), hue, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    ColourContrast, ShadeForContrastCases,
    ::testing::Values(ShadeCase{"yellow Sun on cornsilk", 0xFFFFFF00, Cornsilk, 3.0, true},
                      ShadeCase{"white star on cornsilk", White, Cornsilk, 3.0, true},
                      ShadeCase{"light cyan Moon on cornsilk", 0xFFBBFFFF, Cornsilk, 3.0, true},
                      ShadeCase{"half transparent orange on white", 0x80FFA500, White, 4.5, true},
                      ShadeCase{"navy text on a dark theme", 0xFF000080, 0xFF202020, 4.5, false},
                      ShadeCase{"grey on black", 0xFF404040, Black, 7.0, false}),
    NameFromWhat());

TEST(ColourContrast, AColourThatStandsOutStaysAsItIsAndAnUnreachableRatioEndsAtBlackOrWhite)
{
    EXPECT_EQ(ShadeForContrast(0xFF0000FF, Cornsilk, 3.0), 0xFF0000FFu);
    EXPECT_EQ(ShadeForContrast(0xFF008000, Cornsilk, 3.0), 0xFF008000u);
    EXPECT_EQ(ShadeForContrast(0xFFFFFF00, Cornsilk, 30.0), Black);
    EXPECT_EQ(ShadeForContrast(0x40000080, Black, 30.0), 0x40FFFFFFu);
}

}  // namespace
