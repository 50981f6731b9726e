// The content installed with the program: every activity runs for a period without collision, every figure
// its page states is what the runner measures on its file, its dots come as the page says, and every link of
// every page leads somewhere.

#include "tests/cli/CliProcess.h"
#include "tests/cli/PageFigures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>

namespace {

namespace fs = std::filesystem;
const fs::path sourceActivities = ZENTAVO_ACTIVITIES_SOURCE;
const fs::path installedContent = ZENTAVO_INSTALLED_CONTENT;  // the build's bin folder

struct Activity {
    std::string name;  // Level/Name
    long long ticks = 0;
};

void PrintTo(const Activity &a, std::ostream *out) { *out << a.name << " " << a.ticks; }

std::vector<Activity> listedActivities()
{
    std::vector<Activity> list;
    std::ifstream in(sourceActivities / "Activities.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Activity a;
        words >> a.name >> a.ticks;
        list.push_back(a);
    }
    return list;
}

// A run of five times the listed ticks: every figure must hold over the listed ticks, whose picture the page
// shows, and still hold when the student lets the simulation run on.
constexpr long long runLonger = 5;

constexpr double dotSpacingTolerance = 0.01;

class ActivityRun : public ::testing::TestWithParam<Activity> {};

fs::path installed(const Activity &a, const char *extension)
{
    return installedContent / "Activities" / (a.name + extension);
}

// Every spacing of the periodic positions as the page states it, to 1 %: one dot per stated interval, never
// a second one on the tick after.
void expectRegularDots(const PageFigure &dots, const PeriodicMarks &marks, const Csv &csv, size_t rows)
{
    const std::vector<double> times = periodicMomentTimes(marks, csv, rows);
    const double spacing = std::stod(dots.text) * unitSize(dots.unit);
    ASSERT_GE(times.size(), 3u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], spacing, dotSpacingTolerance * spacing)
            << "dot " << i << " at " << times[i] << " s";
}

TEST_P(ActivityRun, RunsWithoutCollisionAndMeasuresWhatItsPageStates)
{
    const Activity &a = GetParam();
    const long long ticks = runLonger * a.ticks;
    const Outcome run = runCli("run " + quoted(installed(a, ".simx").string()) + " --ticks " + std::to_string(ticks));
    ASSERT_EQ(run.status, 0) << run.err;
    const Csv csv = parseCsv(run.out);
    ASSERT_EQ(csv.rows.size(), static_cast<size_t>(ticks));
    const PeriodicMarks marks = periodicMarks(TempFolder::read(installed(a, ".simx").string()));

    // The orbits where the run ends, for the element figures: after the listed ticks and after all of them.
    std::map<size_t, OrbitTable> orbitsAfter;
    const auto orbits = [&](size_t ticks) -> const OrbitTable & {
        if (!orbitsAfter.contains(ticks)) {
            const Outcome o = runCli("orbits " + quoted(installed(a, ".simx").string()) + " --ticks " +
                                     std::to_string(ticks));
            EXPECT_EQ(o.status, 0) << o.err;
            orbitsAfter[ticks] = parseOrbits(o.out);
        }
        return orbitsAfter[ticks];
    };

    const std::vector<PageFigure> figures = pageFigures(TempFolder::read(installed(a, ".html").string()));
    ASSERT_FALSE(figures.empty()) << a.name << " states no figure about its simulation";
    for (const PageFigure &f : figures) {
        SCOPED_TRACE(f.measure + " of " + f.body + " " + f.column + ": " + f.text + " " + f.unit);
        const double stated = std::stod(f.text) * unitSize(f.unit);
        const double tolerance = halfUnitOfLastDigit(f.text) * unitSize(f.unit) * (1 + 1e-12);
        for (const size_t rows : {static_cast<size_t>(a.ticks), csv.rows.size()}) {
            SCOPED_TRACE(std::to_string(rows) + " ticks");
            const double measured = f.measure == "element" ? measuredElement(f, orbits(rows))
                                                           : measuredFigure(f, csv, rows, marks);
            EXPECT_NEAR(measured, stated, tolerance);
            if (f.measure == "dots")
                expectRegularDots(f, marks, csv, rows);
        }
        if (f.measure == "period" || f.measure == "turn") {
            EXPECT_GE(csv.at(a.ticks - 1, "time_s"), stated) << "the listed ticks must cover the period";
        }
    }
}

// A page whose simulation draws periodic positions says once what one dot stands for, and its file keeps
// the step those dots need; a page without them speaks of no dots.
TEST_P(ActivityRun, SaysWhatOneDotStandsFor)
{
    const Activity &a = GetParam();
    const PeriodicMarks marks = periodicMarks(TempFolder::read(installed(a, ".simx").string()));
    std::vector<PageFigure> dots = pageFigures(TempFolder::read(installed(a, ".html").string()));
    std::erase_if(dots, [](const PageFigure &f) { return f.measure != "dots"; });
    if (!marks.shown) {
        EXPECT_TRUE(dots.empty()) << "the page speaks of dots the simulation does not draw";
        return;
    }
    EXPECT_EQ(dots.size(), 1u);
    EXPECT_FALSE(marks.variableStep) << "a variable step moves the dots";
    EXPECT_GT(marks.dtSeconds, 0.0) << "the dots need the file's own constant step";
}

// The readout lists bodies by the first six characters of their names: two bodies that share them could not
// be told apart in the speeds, distances and energies the page asks the student to read.
TEST_P(ActivityRun, BodiesCanBeToldApartInTheReadout)
{
    const std::string file = TempFolder::read(installed(GetParam(), ".simx").string());
    const std::regex name(R"re("Name"\s*:\s*"([^"]*)")re");
    std::map<std::string, std::string> shown;
    for (auto it = std::sregex_iterator(file.begin(), file.end(), name); it != std::sregex_iterator(); ++it) {
        const std::string full = (*it)[1].str();
        const auto [other, added] = shown.emplace(full.substr(0, 6), full);
        EXPECT_TRUE(added) << full << " and " << other->second << " both read " << other->first;
    }
    EXPECT_GE(shown.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Installed, ActivityRun, ::testing::ValuesIn(listedActivities()),
                         [](const ::testing::TestParamInfo<Activity> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// The swing of a figure's column under a faster ripple: the mean over one ripple turns where the swing does.
TEST(PageFigures, ASmoothedPeriodIsTheSlowSwingsUnderItsRipples)
{
    Csv csv;
    csv.header = {"time_s", "x"};
    for (int k = 0; k < 2000; ++k) {
        const double t = k * 86400.0, days = k;
        csv.rows.push_back({t, std::sin(2 * std::numbers::pi * days / 700) + 0.3 * std::sin(2 * std::numbers::pi * days / 30)});
    }
    PageFigure f;
    f.measure = "period";
    f.column = "x";
    EXPECT_GT(std::fabs(measuredFigure(f, csv, csv.rows.size(), {}) - 700 * 86400.0), 100 * 86400.0)
        << "unsmoothed, the ripples' turning points count";
    f.smoothDays = 30;
    EXPECT_NEAR(measuredFigure(f, csv, csv.rows.size(), {}), 700 * 86400.0, 2 * 86400.0);
}

TEST(PageFigures, AFigureIsGoodToHalfAUnitInItsLastSignificantDigit)
{
    const std::pair<const char *, double> cases[] = {
        {"17.3", 0.05}, {"8.20", 0.005}, {"1069", 0.5}, {"50400", 50.0}, {"231000", 500.0}, {"1", 0.5}};
    for (const auto &[text, half] : cases)
        EXPECT_DOUBLE_EQ(halfUnitOfLastDigit(text), half) << text;
}

TEST(ActivityContent, EveryLevelHasFourActivitiesAndBothHints)
{
    for (const char *level : {"Basic", "Intermediate", "Advanced"}) {
        SCOPED_TRACE(level);
        const fs::path folder = installedContent / "Activities" / level;
        size_t activities = 0;
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".simx")
                continue;
            ++activities;
            EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".html"))) << entry.path();
        }
        EXPECT_GE(activities, 4u);
        EXPECT_TRUE(fs::exists(folder / "Hint1.html"));
        EXPECT_TRUE(fs::exists(folder / "Hint2.html"));
    }
    EXPECT_TRUE(fs::exists(installedContent / "Help" / "Help.html"));
}

// A level's pages lead from one to the next in the listed order, and back.
TEST(ActivityContent, EachPageLinksToItsNeighboursInItsLevel)
{
    const std::vector<Activity> list = listedActivities();
    auto level = [](const Activity &a) { return a.name.substr(0, a.name.find('/')); };
    auto page = [](const Activity &a) { return a.name.substr(a.name.find('/') + 1) + ".html"; };
    auto linked = [](const std::string &html, const std::string &caption) {
        std::smatch m;
        return std::regex_search(html, m, std::regex(caption + R"re(: <a href="([^"]*)")re")) ? m[1].str() : "";
    };
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].name);
        const std::string html = TempFolder::read((sourceActivities / (list[i].name + ".html")).string());
        const bool first = i == 0 || level(list[i - 1]) != level(list[i]);
        const bool last = i + 1 == list.size() || level(list[i + 1]) != level(list[i]);
        EXPECT_EQ(linked(html, "Previous activity"), first ? "" : page(list[i - 1]));
        EXPECT_EQ(linked(html, "Next activity"), last ? "" : page(list[i + 1]));
    }
}

TEST(ActivityContent, EveryLinkOfEveryPageLeadsToAFileOrTheWeb)
{
    const std::regex reference(R"re((?:href|src)="([^"]*)")re");
    size_t pages = 0, links = 0;
    for (const char *folder : {"Activities", "Help"})
        for (const auto &entry : fs::recursive_directory_iterator(installedContent / folder)) {
            if (entry.path().extension() != ".html")
                continue;
            ++pages;
            const std::string html = TempFolder::read(entry.path().string());
            for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator();
                 ++it) {
                const std::string target = (*it)[1].str();
                ++links;
                if (target.starts_with("https://") || target.starts_with("http://") || target.starts_with("#"))
                    continue;
                const std::string file = target.substr(0, target.find('#'));
                EXPECT_TRUE(fs::exists(entry.path().parent_path() / file))
                    << entry.path().filename() << " links to missing " << target;
            }
        }
    EXPECT_GE(pages, 19u);
    EXPECT_GT(links, pages);
}

} // namespace
