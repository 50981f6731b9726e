/*
 * Tests the export of recorded chart series as delimited text, covering the CSV and tab formats
 * for each number locale, the quoting of fields and the exact number text. A three-body fixture
 * prepares with ShowGraph, creates the axis data and runs four ticks, which gives four recorded
 * rows. fieldsOf and numberOf turn RecordedSeriesText output back into fields and doubles for
 * comparison with the stored ArrayOfData. The columns follow a fixed order with headings built
 * from body names.
 */
#include "core/GraphRecording.h"
#include "core/RecordedSeries.h"
#include "core/SimulationPreparation.h"
#include "core/RunLoop.h"
#include "tests/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using coretest::bodyRow;

TEST(DelimitedText, SpreadsheetFormatsOfBothLocalesAndFieldsThatNeedQuotes)
{
    EXPECT_EQ(CsvFormatFor(NumberLocale::point()).fieldSeparator, ',');
    EXPECT_EQ(CsvFormatFor(NumberLocale::comma()).fieldSeparator, ';');
    EXPECT_EQ(CsvFormatFor(NumberLocale::comma()).decimalSeparator, ',');
    EXPECT_EQ(TabFormatFor(NumberLocale::comma()).fieldSeparator, '\t');
    // A field is quoted when it holds the separator or a quote, and inner quotes are doubled;
    // "x,y" stays bare because ',' is not the separator here.
    EXPECT_EQ(DelimitedLine({"Sun", "a;b", "say \"hi\"", "x,y"}, ';'), "Sun;\"a;b\";\"say \"\"hi\"\"\";x,y\n");
    // Tabs and line breaks inside a field are quoted in the tab format too.
    EXPECT_EQ(DelimitedLine({"a\tb", "line\nbreak"}, '\t'), "\"a\tb\"\t\"line\nbreak\"\n");
    EXPECT_EQ(ExactNumberText(0.1), "0.1");
    EXPECT_EQ(ExactNumberText(-1.5e-7, ','), "-1,5e-07");
    // Numbers are written with enough digits to read back the same double, so 1/3 needs 16 digits.
    EXPECT_EQ(ExactNumberText(1.0 / 3.0), "0.3333333333333333");
    // Non-finite values and a missing value become an empty field.
    for (double bad : {NAN, INFINITY, -INFINITY})
        EXPECT_EQ(ExactNumberText(bad), "");
    EXPECT_EQ(ExactNumberText(std::nullopt), "");
}

// Splits the table's text back into fields; quoted fields are not needed by these names.
std::vector<std::vector<std::string>> fieldsOf(const std::string &text, char separator)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // getline drops a trailing empty field, which is harmless here because no column ends
        // empty.
        for (std::string field; std::getline(parts, field, separator);)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

double numberOf(std::string text, char decimalSeparator)
{
    // The locale's decimal separator becomes '.' first, so stod reads both formats the same way.
    std::replace(text.begin(), text.end(), decimalSeparator, '.');
    size_t used = 0;
    const double x = std::stod(text, &used);
    // Every character must be consumed, so trailing text left after the number fails the test.
    EXPECT_EQ(used, text.size()) << text;
    return x;
}

class RecordedSeriesOfThreeBodies : public testing::Test {
protected:
    void SetUp() override
    {
        PreparationInput input;
        input.bodies = {bodyRow("Sun", 2e30, 7e5, {0, 0, 0}), bodyRow("Earth", 6e24, 6e3, {1.5e8, 0, 0}, {0, 29800, 0}),
                        bodyRow("Moon", 7e22, 1.7e3, {1.504e8, 0, 0}, {0, 30800, 0})};
        input.options.ShowGraph = true;
        TSimulationData setup;
        setup.G = 6.674e-11;
        ASSERT_TRUE(PrepareSimulation(input, setup, c).ok);
        // CreateAxisData must come before the ticks, which then record one row each: four ticks
        // give four rows.
        CreateAxisData(c);
        for (int tick = 0; tick < 4; ++tick)
            RunTick(c);
    }
    TCelObjCollection c;
};

TEST_F(RecordedSeriesOfThreeBodies, HoldsEverySeriesOfTheChartsInTheirOrderWithTheRecordedDoubles)
{
    ASSERT_TRUE(HasRecordedSeries(c));
    const auto rows = fieldsOf(RecordedSeriesText(c, false, CsvFormatFor(NumberLocale::point())), ',');
    ASSERT_EQ(rows.size(), 1 + 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{
                           "Time (s)", "Sun speed (m/s)", "Earth speed (m/s)", "Moon speed (m/s)",
                           "Distance Sun - Earth (km)", "Distance Sun - Moon (km)", "Distance Earth - Moon (km)",
                           "Sun acceleration (m/s^2)", "Earth acceleration (m/s^2)", "Moon acceleration (m/s^2)",
                           "Sun kinetic energy (J)", "Earth kinetic energy (J)", "Moon kinetic energy (J)",
                           "Potential energy (J)", "Total energy (J)"}));
    // Expected column order: time, each body's speed, the distance of each pair (1-2, 1-3, 2-3),
    // each body's acceleration, each body's kinetic energy, then potential and total energy.
    const std::vector<const TAxisData *> series{
        &c.AxisDataTime, &c.AllCelObj[0].AxisDataVel, &c.AllCelObj[1].AxisDataVel, &c.AllCelObj[2].AxisDataVel,
        &c.AxisDataDist12, &c.AxisDataDist13, &c.AxisDataDist23, &c.AllCelObj[0].AxisDataAcc,
        &c.AllCelObj[1].AxisDataAcc, &c.AllCelObj[2].AxisDataAcc, &c.AllCelObj[0].AxisDataEnergy,
        &c.AllCelObj[1].AxisDataEnergy, &c.AllCelObj[2].AxisDataEnergy, &c.AxisDataPotEnergy,
        &c.AxisDataTotalEnergy};
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t k = 0; k < series.size(); ++k)
            EXPECT_EQ(numberOf(rows[r][k], '.'), series[k]->ArrayOfData[r - 1]) << rows[0][k] << " row " << r;
}

TEST_F(RecordedSeriesOfThreeBodies, CommaLocaleTakesSemicolonsAndDaysFollowTheSeconds)
{
    const auto rows = fieldsOf(RecordedSeriesText(c, true, CsvFormatFor(NumberLocale::comma())), ';');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][1], "Time (days)");
    // Asking for days adds one column after the seconds: 15 + 1 = 16.
    EXPECT_EQ(rows[0].size(), 16u);
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), 16u);
        EXPECT_DOUBLE_EQ(numberOf(rows[r][1], ','), numberOf(rows[r][0], ',') / 86400.0);
        // The comma locale writes ',' as its decimal separator, so no '.' may appear in a value.
        EXPECT_EQ(rows[r][2].find('.'), std::string::npos) << rows[r][2];
    }
    // Names with the separator stay one field each; translated headings take the names where they say.
    c.AllCelObj[0].ObjName = "Sun;A";
    SeriesHeadings german;
    german.speed = "Geschwindigkeit %1 (m/s)";
    const std::string text = RecordedSeriesText(c, false, TabFormatFor(NumberLocale::comma()), german);
    // The tab format leaves "Sun;A" unquoted, and %1 in the translated heading is replaced by the
    // body's name.
    EXPECT_TRUE(text.starts_with("Time (s)\tGeschwindigkeit Sun;A (m/s)\t")) << text.substr(0, 80);
}

TEST(RecordedSeries, NothingRecordedGivesTheHeaderAlone)
{
    TCelObjCollection c;
    c.AllCelObj.emplace_back("Alone", 0xFFFFFFFF);
    EXPECT_FALSE(HasRecordedSeries(c));
    // A lone body has no pairs, so no distance columns appear, and with nothing recorded only the
    // header line is written.
    EXPECT_EQ(RecordedSeriesText(c, false, CsvFormatFor(NumberLocale::point())),
              "Time (s),Alone speed (m/s),Alone acceleration (m/s^2),Alone kinetic energy (J),"
              "Potential energy (J),Total energy (J)\n");
}

} // namespace
