/*
 * These tests check the text forms the files use for numbers in both decimal-separator locales,
 * the colour names and hex forms, and the conversion of 10-byte extended floats to double. Number
 * and colour cases are tables: parameterised suites feed each row through one shared check. Each
 * colour written is also read back, to show the two directions agree.
 */
#include "files/ColorText.h"
#include "files/Extended80.h"
#include "files/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr NumberLocale kPoint = NumberLocale::point();
constexpr NumberLocale kComma = NumberLocale::comma();

struct NumberCase {
    double x;
    const char *point;
    const char *comma;
};

// Takes the writer as a function pointer, so both number writers share one check that covers both
// locales.
void expectWritten(std::string (*write)(double, NumberLocale), const NumberCase &c)
{
    EXPECT_EQ(write(c.x, kPoint), c.point);
    EXPECT_EQ(write(c.x, kComma), c.comma);
}

class FileNumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(FileNumberTextTest, WritesFifteenDigitsInTheWritersLocale) { expectWritten(FileNumberText, GetParam()); }

// Fifteen significant digits, with trailing zeros dropped. 0.6f shows the float widened to double.
// Exponents use "E" with no plus sign or leading zeros. Numbers switch to exponent form from 1E15
// upward and from 9E-5 downward, while 999999999999999 and 0.0001 stay plain.
INSTANTIATE_TEST_SUITE_P(
    Examples, FileNumberTextTest,
    testing::Values(NumberCase{0.6f, "0.600000023841858", "0,600000023841858"}, NumberCase{0, "0", "0"},
                    NumberCase{6.674e-11, "6.674E-11", "6,674E-11"}, NumberCase{1.989e30, "1.989E30", "1,989E30"},
                    NumberCase{-2.5e-7, "-2.5E-7", "-2,5E-7"}, NumberCase{0.0001, "0.0001", "0,0001"},
                    NumberCase{0.00009, "9E-5", "9E-5"}, NumberCase{999999999999999, "999999999999999", "999999999999999"},
                    NumberCase{1e15, "1E15", "1E15"}, NumberCase{1.5e11, "150000000000", "150000000000"},
                    NumberCase{1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
                    NumberCase{1.5707964f, "1.57079637050629", "1,57079637050629"}, NumberCase{-1, "-1", "-1"}));

class ShortestFileNumberTextTest : public testing::TestWithParam<NumberCase> {};

// The file's style with every digit a double needs: the text reads back to the same bits, and a value
// read from a 15-digit text is written as that text again.
TEST_P(ShortestFileNumberTextTest, WritesTheFewestDigitsThatReadBackInTheWritersLocale)
{
    expectWritten(ShortestFileNumberText, GetParam());
}

// Unlike the fifteen-digit writer, 1/3 here takes sixteen digits, and the extremes denorm_min and
// max each round-trip through their shortest text.
INSTANTIATE_TEST_SUITE_P(
    Examples, ShortestFileNumberTextTest,
    testing::Values(NumberCase{4.557545617624197e-34, "4.557545617624197E-34", "4,557545617624197E-34"},
                    NumberCase{4.5575456176242e-34, "4.5575456176242E-34", "4,5575456176242E-34"},
                    NumberCase{6.674e-11, "6.674E-11", "6,674E-11"}, NumberCase{0, "0", "0"},
                    NumberCase{1.0 / 3.0, "0.3333333333333333", "0,3333333333333333"},
                    NumberCase{-123.25, "-123.25", "-123,25"}, NumberCase{0.0001, "0.0001", "0,0001"},
                    NumberCase{0.00009, "9E-5", "9E-5"}, NumberCase{999999999999999.9, "999999999999999.9", "999999999999999,9"},
                    NumberCase{1e15, "1E15", "1E15"}, NumberCase{1.2345678901234567e20, "1.2345678901234567E20", "1,2345678901234567E20"},
                    NumberCase{std::numeric_limits<double>::denorm_min(), "5E-324", "5E-324"},
                    NumberCase{std::numeric_limits<double>::max(), "1.7976931348623157E308", "1,7976931348623157E308"}));

// Only the first separator that belongs to the other locale is replaced, so "1,5,5" becomes
// "1.5,5". A locale whose separator is an apostrophe leaves the comma alone.
TEST(AdjustDecimalSeparator, MakesTheFirstForeignSeparatorTheReaders)
{
    EXPECT_EQ(AdjustDecimalSeparator("1,5E-7", kPoint), "1.5E-7");
    EXPECT_EQ(AdjustDecimalSeparator("1,5,5", kPoint), "1.5,5");
    EXPECT_EQ(AdjustDecimalSeparator("1.5E-7", kComma), "1,5E-7");
    EXPECT_EQ(AdjustDecimalSeparator("1.5", kPoint), "1.5");
    EXPECT_EQ(AdjustDecimalSeparator("1,5", NumberLocale{'\''}), "1,5");
}

// A name is written only for a listed colour with alpha 0xFF. Every other colour is written as "#"
// and eight upper-case hex digits, alpha first.
TEST(ColorToText, NamesKeywordColoursAndWritesOthersInHex)
{
    EXPECT_EQ(ColorToText(0xFFFFFFFF), "White");
    EXPECT_EQ(ColorToText(0xFFD3D3D3), "Lightgray");
    EXPECT_EQ(ColorToText(0xFF483D8B), "Darkslateblue");
    EXPECT_EQ(ColorToText(0xFF00FFFF), "Aqua") << "not Cyan";
    EXPECT_EQ(ColorToText(0xFF808080), "Gray") << "not Grey";
    EXPECT_EQ(ColorToText(0xFFFF00FF), "Fuchsia") << "not Magenta";
    EXPECT_EQ(ColorToText(0), "#00000000");
    EXPECT_EQ(ColorToText(0x80FFFFFF), "#80FFFFFF") << "a keyword's colour with other alpha has no name";
    EXPECT_EQ(ColorToText(0xFF2080FE), "#FF2080FE");
}

// Names are matched in any letter case, and "Grey" is accepted. Hex may start with "#", "x" or "$"
// and have fewer than eight digits. A plain decimal text is read as an unsigned value, and -1
// wraps to all bits set. Rejected are: empty prefixes, more than eight hex digits, values beyond
// 32 bits (4294967296, -2147483649), a leading space, a plus sign, and fractions.
TEST(TextToColor, ReadsNamesHexAndIntegers)
{
    EXPECT_EQ(TextToColor("WHITE"), 0xFFFFFFFFu);
    EXPECT_EQ(TextToColor("darkSlateBlue"), 0xFF483D8Bu);
    EXPECT_EQ(TextToColor("Grey"), 0xFF808080u);
    EXPECT_EQ(TextToColor("#FF2080fe"), 0xFF2080FEu);
    EXPECT_EQ(TextToColor("xFF2080FE"), 0xFF2080FEu);
    EXPECT_EQ(TextToColor("$FF2080FE"), 0xFF2080FEu);
    EXPECT_EQ(TextToColor("#FF"), 0xFFu);
    EXPECT_EQ(TextToColor("4278190335"), 0xFF0000FFu);
    EXPECT_EQ(TextToColor("-1"), 0xFFFFFFFFu);
    EXPECT_EQ(TextToColor("0"), 0u);
    for (const char *bad : {"", "#", "x", "$", "Notacolor", "#1FFFFFFFF", "#GG", "4294967296", "-2147483649",
                            "12abc", "+5", "#-1", " White", "1.5"})
        EXPECT_FALSE(TextToColor(bad).has_value()) << bad;
}

TEST(ColorText, EveryWrittenColourReadsBack)
{
    int named = 0;
    // Adding 0x10101 raises the red, green and blue bytes by one together, so the loop visits the
    // 256 greys 0x000000 to 0xFFFFFF. Three alphas per grey make 768 colours.
    for (uint32_t rgb = 0; rgb < 0x1000000; rgb += 0x10101) {
        for (uint32_t alpha : {0x00u, 0x7Fu, 0xFFu}) {
            const uint32_t color = (alpha << 24) | rgb;
            const std::string text = ColorToText(color);
            named += text[0] != '#';
            EXPECT_EQ(TextToColor(text), color) << text;
        }
    }
    // At least one grey, such as white at alpha 0xFF, must come out as a name, so the name path is
    // exercised too.
    EXPECT_GT(named, 0);
}

// Copies the first ten bytes of a long double. The static_assert makes this compile only where
// long double has a 64-bit mantissa.
std::array<unsigned char, 10> extendedBytes(long double x)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "x86 extended precision expected");
    std::array<unsigned char, 10> bytes{};
    std::memcpy(bytes.data(), &x, 10);
    return bytes;
}

TEST(ExtendedToDouble, RoundsToTheNearestDouble)
{
    for (long double x : {1.0L, -1.0L, 6.674e-11L, 6.67e-11L, 1.989e30L, 0.0L, 1e-300L, 1e300L})
        EXPECT_EQ(ExtendedToDouble(extendedBytes(x).data()), static_cast<double>(x)) << static_cast<double>(x);
    // 2^-60 is below half a double's step at 1.0, which is 2^-53, so the value rounds down to 1.
    EXPECT_EQ(ExtendedToDouble(extendedBytes(1.0L + 0x1p-60L).data()), 1.0);
    // Halfway between 1+2^-52 and 1+2^-51 lies at 1+2^-52+2^-53. The extra 2^-60 puts the value
    // above that point, so it rounds up to 1+2^-51.
    EXPECT_EQ(ExtendedToDouble(extendedBytes(1.0L + 0x1p-52L + 0x1p-53L + 0x1p-60L).data()), 1.0 + 0x1p-51);
    // Beyond the double range, the result becomes infinity. -1e-4000 underflows to zero but keeps
    // its minus sign.
    EXPECT_EQ(ExtendedToDouble(extendedBytes(1e4000L).data()), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ExtendedToDouble(extendedBytes(-1e-4000L).data()), 0.0);
    EXPECT_TRUE(std::signbit(ExtendedToDouble(extendedBytes(-1e-4000L).data())));
    EXPECT_EQ(ExtendedToDouble(extendedBytes(-std::numeric_limits<long double>::infinity()).data()),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ExtendedToDouble(extendedBytes(std::numeric_limits<long double>::quiet_NaN()).data())));
}

} // namespace
