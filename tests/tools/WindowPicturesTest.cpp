/*
 * Checks each picture the main window loads from the Images folder. The parameterised test loads
 * it through picture(), compares its size with the table, and then applies checks chosen by its
 * Kind. Splash pictures must keep a dark top edge and a dark upper band, yet hold some bright
 * pixels. Symbols and the icon need transparent corners and a drawn share between set bounds, and
 * symbols must also be light on average. A second test compares pairs of symbols whose buttons act
 * differently.
 */
#include "PictureMeasures.h"

#include <gtest/gtest.h>

using namespace PictureMeasures;

namespace {

enum class Kind { Symbol, Splash, Icon };

struct WindowPicture {
    const char *name;
    QSize size;
    Kind kind;
};

// The pictures the main window loads by name from "Images" beside the executable.
const WindowPicture Pictures[] = {
    {"Item1", {64, 64}, Kind::Symbol},       {"Item2", {64, 64}, Kind::Symbol},
    {"Item3", {64, 64}, Kind::Symbol},       {"Item4", {64, 64}, Kind::Symbol},
    {"Item5", {64, 64}, Kind::Symbol},       {"Item6", {64, 64}, Kind::Symbol},
    {"Item8", {64, 64}, Kind::Symbol},       {"Clock", {64, 64}, Kind::Symbol},
    {"BrowserBack", {64, 64}, Kind::Symbol}, {"PanArrow", {64, 64}, Kind::Symbol},
    {"Splash", {709, 566}, Kind::Splash},    {"Zentavo", {256, 256}, Kind::Icon},
};

// Found by argument-dependent lookup, so gtest prints a parameter by its name instead of dumping
// its bytes in failure messages.
void PrintTo(const WindowPicture &picture, std::ostream *out) { *out << picture.name; }

QImage picture(const char *name) { return load("Images", QString::fromLatin1(name) + ".png"); }

}  // namespace

class WindowPictures : public testing::TestWithParam<WindowPicture> {};

TEST_P(WindowPictures, ExistsWithItsSizeAndSomethingDrawn)
{
    const WindowPicture &expected = GetParam();
    const QImage image = picture(expected.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), expected.size);
    if (expected.kind == Kind::Splash) {
        // The window's own near-black shows at the edges, and the upper middle stays dark for the name.
        EXPECT_LT(luminance(image.pixel(image.width() / 2, 2)), 30);
        // The band runs from one sixth of the width across two thirds of it and covers rows 30 to
        // 169. On the 709-wide splash that starts at x 118 and is 472 wide, and its 0.98 luminance
        // percentile must stay under 60.
        EXPECT_LT(luminancePercentile(image.copy(image.width() / 6, 30, image.width() * 2 / 3, 140), 0.98), 60);
        EXPECT_GT(brightShare(image, 200), 0.003);
        return;
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "the background is transparent";
    const double covered = coverage(image);
    // The icon must cover more than 60% of its square and a symbol more than 8%. Neither may reach
    // 90%, so a filled square fails as surely as an empty one.
    EXPECT_GT(covered, expected.kind == Kind::Icon ? 0.6 : 0.08);
    EXPECT_LT(covered, 0.9);
    if (expected.kind == Kind::Symbol) {
        const auto [red, green, blue] = meanColour(image);
        EXPECT_GT(luminance(qRgb(int(red), int(green), int(blue))), 120) << "a light symbol for the dark panel";
        EXPECT_GT(brightShare(image, 220), 0.04);
    }
}

// Each generated case is named after its picture, giving names such as
// Images/WindowPictures.ExistsWithItsSizeAndSomethingDrawn/Item1.
INSTANTIATE_TEST_SUITE_P(Images, WindowPictures, testing::ValuesIn(Pictures),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowPictures, ButtonsThatDoDifferentThingsLookDifferent)
{
    const char *pairs[][2] = {{"Item1", "Item2"}, {"Item3", "Item4"}, {"Item5", "Item6"}, {"BrowserBack", "PanArrow"}};
    for (const auto &[first, second] : pairs)
        EXPECT_GT(smallDifference(picture(first), picture(second)), 3) << first << " " << second;
}
