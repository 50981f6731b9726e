#include "core/EnergyError.h"
#include "core/GraphRecording.h"
#include "core/OrbitElements.h"
#include "core/OrbitElementsPanel.h"
#include "core/RecordedSeries.h"
#include "core/RunLoop.h"
#include "core/SimulationPreparation.h"
#include "tests/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using coretest::bodyRow;

constexpr double G = 6.674e-11;
constexpr double sunKg = 2e30;

// The speed (m/s) that leaves a body of 1 kg exactly unbound from the Sun at distanceKm, with G scaled by
// gScale; the Sun's mass is what the collection keeps, single precision.
double escapeSpeed(double distanceKm, double gScale = 1.0)
{
    return std::sqrt(2 * G * gScale * (double(float(sunKg)) + 1.0) / (distanceKm * 1000));
}

// A set-up a student can type that gives the orbit elements no ordinary value to show: the panel's last body
// row must end in state.
struct OddSetup {
    const char *name;
    std::vector<TCelObjData> bodies;
    double G;
    const char *state;  // of the last body: "bound", "escaping" or the dash of no primary
};

std::vector<OddSetup> oddSetups()
{
    const auto sun = bodyRow("Sun", sunKg, 7e5, {0, 0, 0});
    return {
        {"equal_masses", {bodyRow("A", 1e30, 7e5, {-1e8, 0, 0}, {0, -1e4, 0}), bodyRow("B", 1e30, 7e5, {1e8, 0, 0}, {0, 1e4, 0})}, G, "bound"},
        {"massless_probe", {sun, bodyRow("Probe", 0, 1, {1.5e8, 0, 0}, {0, 29800, 0})}, G, "bound"},
        {"G_tiny", {sun, bodyRow("Earth", 6e24, 6400, {1.5e8, 0, 0}, {0, 29800, 0})}, 1e-30, "escaping"},
        {"G_huge", {sun, bodyRow("Earth", 6e24, 6400, {1.5e8, 0, 0}, {0, 29800, 0})}, 1e3, "bound"},
        {"parabolic", {sun, bodyRow("Comet", 1, 1, {1.5e8, 0, 0}, {0, escapeSpeed(1.5e8), 0})}, G, "escaping"},
        {"radial", {sun, bodyRow("Rock", 1e12, 1, {2e6, 0, 0})}, G, "bound"},
        {"single_body", {sun}, G, NoValueText},
    };
}

class OddSetups : public testing::TestWithParam<OddSetup> {};

// Every field after the header is empty or a whole finite number in the format's own decimal separator.
void expectNumbersOrEmpty(const std::string &table, TextTableFormat format)
{
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, format.fieldSeparator);) {
            if (field.empty())
                continue;
            std::replace(field.begin(), field.end(), format.decimalSeparator, '.');
            size_t used = 0;
            const double x = std::stod(field, &used);
            EXPECT_EQ(used, field.size()) << line;
            EXPECT_TRUE(std::isfinite(x)) << line;
        }
    }
}

TEST_P(OddSetups, ThePanelAndTheExportedSeriesShowNoNonNumberBeforeOrAfterARun)
{
    const OddSetup &odd = GetParam();
    PreparationInput input;
    input.bodies = odd.bodies;
    input.options.ShowGraph = true;
    TSimulationData setup;
    setup.G = odd.G;
    TCelObjCollection c;
    ASSERT_TRUE(PrepareSimulation(input, setup, c).ok);
    CreateAxisData(c);
    std::vector<OrbitElements> elements;
    for (int tick = 0; tick <= 200; ++tick) {
        FindOrbitElements(c.AllCelObj, c.G, elements);
        for (const bool seconds : {true, false}) {
            const auto lines = OrbitElementsLines(c.AllCelObj, elements, seconds, EnergyError(c), NumberLocale::comma());
            if (tick == 0) {
                EXPECT_TRUE(lines[lines.size() - 3].ends_with(odd.state)) << lines[lines.size() - 3];
            }
            for (const std::string &line : lines)
                for (const char *bad : {"nan", "NAN", "inf", "INF"})
                    ASSERT_EQ(line.find(bad), std::string::npos) << "tick " << tick << ": " << line;
        }
        const TickResult result = RunTick(c);
        ASSERT_FALSE(result.failed()) << result.failure;
        if (result.collided)
            break;
    }
    for (const NumberLocale locale : {NumberLocale::point(), NumberLocale::comma()})
        for (const TextTableFormat format : {CsvFormatFor(locale), TabFormatFor(locale)})
            expectNumbersOrEmpty(RecordedSeriesText(c, true, format), format);
}

INSTANTIATE_TEST_SUITE_P(BadInput, OddSetups, testing::ValuesIn(oddSetups()),
                         [](const auto &info) { return std::string(info.param.name); });

// A body given exactly the escape speed is on a parabola: no semi-major axis, no period, e = 1.
TEST(OddSetups, ExactEscapeSpeedIsAParabolaWithoutSemiMajorAxis)
{
    PreparationInput input;
    input.bodies = {bodyRow("Sun", sunKg, 7e5, {0, 0, 0}),
                    bodyRow("Comet", 1, 1, {1.5e8, 0, 0}, {0, escapeSpeed(1.5e8), 0})};
    TSimulationData setup;
    setup.G = G;
    TCelObjCollection c;
    ASSERT_TRUE(PrepareSimulation(input, setup, c).ok);
    std::vector<OrbitElements> elements;
    FindOrbitElements(c.AllCelObj, c.G, elements);
    const OrbitElements &comet = elements[1];
    EXPECT_EQ(comet.primary, 0);
    EXPECT_FALSE(comet.bound);
    EXPECT_EQ(comet.eccentricity, 1.0);
    EXPECT_FALSE(comet.semiMajorAxis);
    EXPECT_FALSE(comet.period);
    ASSERT_TRUE(comet.periapsis);
    EXPECT_NEAR(*comet.periapsis, 1.5e11, 1e-6 * 1.5e11) << "at the periapsis of the parabola";
}

} // namespace
