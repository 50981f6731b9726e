/*
 * These tests check the chart-axis helpers step by step: value range from data extremes, increment
 * from range, tick values, the switch to power-of-ten labels, and label text. Ranges and label
 * texts are checked through tables of named cases.
 */
#include "AxisLabelPrinting.h"

#include "graphs/ChartAxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Feeds every value to DataExtremes::add. An empty list leaves the extremes as the
// default-constructed object has them.
DataExtremes extremesOf(std::vector<double> values)
{
    DataExtremes e;
    for (double v : values)
        e.add(v);
    return e;
}

struct RangeCase {
    const char *name;
    std::vector<double> values;
    AxisRange expected;
};

class LeftAxisRangeTest : public testing::TestWithParam<RangeCase> {};

} // namespace

TEST_P(LeftAxisRangeTest, KeepsTheZeroLineInView)
{
    const RangeCase &c = GetParam();
    const AxisRange range = LeftAxisRange(extremesOf(c.values));
    EXPECT_DOUBLE_EQ(range.minimum, c.expected.minimum);
    EXPECT_DOUBLE_EQ(range.maximum, c.expected.maximum);
}

// PositiveOnly: the maximum is 1.2 x 250 = 300, and the minimum is -0.1 x 300 = -30. NegativeOnly
// mirrors this: 1.2 x -50 = -60 is the minimum, and the maximum is -0.1 x -60 = 6.
// NotANumberSkipped drops NaN and infinity, leaving 10, which gives a maximum of 12 and a minimum
// of -1.2.
INSTANTIATE_TEST_SUITE_P(
    Data, LeftAxisRangeTest,
    testing::Values(
        // Speeds and distances: from -0.1 x max to max, max being 1.2 x the largest value.
        RangeCase{"PositiveOnly", {100, 250, 180}, {-30, 300}},
        // Energies with a negative potential energy: 1.2 x each extreme.
        RangeCase{"Negative", {-5e33, 2.5e33, -2.5e33}, {-6e33, 3e33}},
        RangeCase{"StartingAtZero", {0, 50}, {0, 60}},
        RangeCase{"NegativeOnly", {-50, -10}, {-60, 6}},
        // No span to show: a standard range rather than a collapsed axis.
        RangeCase{"AllZero", {0, 0, 0}, {-0.1, 1}},
        RangeCase{"NoSamples", {}, {-0.1, 1}},
        RangeCase{"NotANumberSkipped", {std::nan(""), 10, std::numeric_limits<double>::infinity()}, {-1.2, 12}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimeAxisRange, SpansTheRecordedTimes)
{
    // The time range runs from the earliest to the latest recorded time. A single sample at 5
    // spans 0 to 5, and no samples give a maximum of 1.
    EXPECT_DOUBLE_EQ(TimeAxisRange(extremesOf({90000, 180000, 270000})).minimum, 90000);
    EXPECT_DOUBLE_EQ(TimeAxisRange(extremesOf({90000, 180000, 270000})).maximum, 270000);
    EXPECT_DOUBLE_EQ(TimeAxisRange(extremesOf({5})).minimum, 0);
    EXPECT_DOUBLE_EQ(TimeAxisRange(extremesOf({5})).maximum, 5);
    EXPECT_DOUBLE_EQ(TimeAxisRange({}).maximum, 1);
}

TEST(AxisIncrement, AFifthOfTheSpanMadeNice)
{
    EXPECT_DOUBLE_EQ(AxisIncrement({-30, 300}), 50);           // 66 -> 50
    EXPECT_DOUBLE_EQ(AxisIncrement({-6e33, 3e33}), 2e33);      // 1.8e33 -> 2e33
    EXPECT_DOUBLE_EQ(AxisIncrement({90000, 8.1e6}), 2e6);      // 1.6e6 -> 2e6
}

TEST(AxisTickValues, MultiplesOfTheIncrementWithinTheRange)
{
    // Ticks fall only on multiples of the increment, so -30 gets no tick and the first one is 0.
    EXPECT_EQ(AxisTickValues({-30, 300}, 50), (std::vector<double>{0, 50, 100, 150, 200, 250, 300}));
    EXPECT_EQ(AxisTickValues({-6e33, 3e33}, 2e33), (std::vector<double>{-6e33, -4e33, -2e33, 0, 2e33}));
    // 0.1 + 0.2 is not 0.3 in binary: an end reached up to rounding still gets its tick.
    EXPECT_EQ(AxisTickValues({0, 0.1 + 0.2}, 0.1).size(), 4u);
    // A zero increment, or one that would need about 1e600 ticks, yields no ticks at all.
    EXPECT_TRUE(AxisTickValues({0, 1}, 0).empty());
    EXPECT_TRUE(AxisTickValues({0, 1e300}, 1e-300).empty());
}

TEST(NextLabelForm, PowersOfTenAboveAMillionAndOnceSwitchedForGood)
{
    // The span of -1e5 to 1e6 stays plain, while 1.2e6 crosses the million and switches the form.
    EXPECT_EQ(NextLabelForm(LabelForm::Plain, {-1e5, 1e6}, 2e5), LabelForm::Plain);
    EXPECT_EQ(NextLabelForm(LabelForm::Plain, {-1.2e5, 1.2e6}, 2e5), LabelForm::PowerOfTen);
    // Once in power-of-ten form, even a range of -1 to 10 keeps that form.
    EXPECT_EQ(NextLabelForm(LabelForm::PowerOfTen, {-1, 10}, 2), LabelForm::PowerOfTen);
    // Steps below a thousandth would all read "0" with three decimals.
    EXPECT_EQ(NextLabelForm(LabelForm::Plain, {-1e-4, 1e-3}, 2e-4), LabelForm::PowerOfTen);
    EXPECT_EQ(NextLabelForm(LabelForm::Plain, {-1e-3, 1e-2}, 2e-3), LabelForm::Plain);
}

namespace {

struct LabelCase {
    double value;
    LabelForm form;
    NumberLocale locale;
    AxisLabel expected;
};

class AxisLabelTextTest : public testing::TestWithParam<LabelCase> {};

} // namespace

// The label compares as a whole: the text and the separate exponent must both match.
TEST_P(AxisLabelTextTest, WritesTheFormOfItsAxis)
{
    const LabelCase &c = GetParam();
    EXPECT_EQ(AxisLabelText(c.value, c.form, c.locale), c.expected);
}

constexpr auto Plain = LabelForm::Plain;
constexpr auto Power = LabelForm::PowerOfTen;
constexpr auto Point = NumberLocale::point();
constexpr auto Comma = NumberLocale::comma();

// Plain labels group thousands with the separator the locale does not use for decimals, and keep
// up to three decimals, so -0.0001 rounds to "0" without a minus sign. Power labels keep one
// decimal in the mantissa and carry the exponent separately after "x10".
INSTANTIATE_TEST_SUITE_P(
    Labels, AxisLabelTextTest,
    testing::Values(LabelCase{30000, Plain, Point, {"30,000", ""}},
                    LabelCase{1234567.8916, Plain, Point, {"1,234,567.892", ""}},
                    LabelCase{1234567.8916, Plain, Comma, {"1.234.567,892", ""}},
                    LabelCase{-2500, Plain, Point, {"-2,500", ""}},
                    LabelCase{0.006, Plain, Point, {"0.006", ""}},
                    LabelCase{999.5, Plain, Point, {"999.5", ""}},
                    LabelCase{-0.0001, Plain, Point, {"0", ""}},
                    LabelCase{1.5e7, Power, Point, {"1.5x10", "7"}},
                    LabelCase{1.5e7, Power, Comma, {"1,5x10", "7"}},
                    LabelCase{2e33, Power, Point, {"2x10", "33"}},
                    LabelCase{-4e33, Power, Point, {"-4x10", "33"}},
                    LabelCase{2e-5, Power, Point, {"2x10", "-5"}},
                    // Rounding to one decimal carries into the exponent.
                    LabelCase{9.96e6, Power, Point, {"1x10", "7"}},
                    // The zero label of the power form reads plainly 0.
                    LabelCase{0, Power, Point, {"0", ""}}));

TEST(TimeAxisLabelText, NoLabelAtTheOrigin)
{
    // Zero gets no time-axis label in either form.
    EXPECT_FALSE(TimeAxisLabelText(0, Plain, Point).has_value());
    EXPECT_FALSE(TimeAxisLabelText(0, Power, Point).has_value());
    // A value that merely starts with the digit 0 keeps its label.
    EXPECT_EQ(TimeAxisLabelText(0.5, Plain, Point), (AxisLabel{"0.5", ""}));
    EXPECT_EQ(TimeAxisLabelText(2e6, Power, Point), (AxisLabel{"2x10", "6"}));
}
