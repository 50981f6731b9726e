// The content installed with the program: every activity runs for a period without collision, every figure
// its page states is what the runner measures on its file, and every link of every page leads somewhere.

#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;
const fs::path sourceActivities = ZENTAVO_ACTIVITIES_SOURCE;
const fs::path installedContent = ZENTAVO_INSTALLED_CONTENT;  // the build's bin folder

struct Activity {
    std::string name;  // Level/Name
    long long ticks = 0;
};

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

// A figure of a page: <span class="measured" data-measure=... data-column=... data-unit=...>number</span>.
struct Figure {
    std::string measure, column, unit, speeds, text;
    double timeDays = 0.0;
};

std::string attribute(const std::string &tag, const std::string &name)
{
    const std::regex pattern(name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(tag, m, pattern) ? m[1].str() : std::string();
}

std::vector<Figure> pageFigures(const std::string &html)
{
    std::vector<Figure> figures;
    const std::regex span(R"(<span class="measured"([^>]*)>([^<]*)</span>)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), span); it != std::sregex_iterator(); ++it) {
        const std::string tag = (*it)[1].str();
        Figure f{attribute(tag, "data-measure"), attribute(tag, "data-column"), attribute(tag, "data-unit"),
                 attribute(tag, "data-speeds"), (*it)[2].str()};
        const std::string days = attribute(tag, "data-time-days");
        f.timeDays = days.empty() ? 0.0 : std::stod(days);
        figures.push_back(f);
    }
    return figures;
}

double unitSize(const std::string &unit)
{
    static const std::map<std::string, double> sizes{{"km", 1.0},   {"Mkm", 1e6}, {"m/s", 1.0},     {"km/s", 1e3},
                                                     {"h", 3600.0}, {"d", 86400.0}, {"yr", 365.25 * 86400.0}};
    const auto it = sizes.find(unit);
    EXPECT_NE(it, sizes.end()) << "unknown unit " << unit;
    return it == sizes.end() ? NAN : it->second;
}

std::vector<double> column(const Csv &csv, const std::string &name)
{
    std::vector<double> values;
    for (size_t r = 0; r < csv.rows.size(); ++r)
        values.push_back(csv.at(r, name));
    return values;
}

// Times of the turning points of a series, each refined by the parabola through it and its neighbours.
std::vector<double> turningTimes(const std::vector<double> &t, const std::vector<double> &y)
{
    std::vector<double> times;
    for (size_t i = 1; i + 1 < y.size(); ++i) {
        const double a = y[i - 1], b = y[i], c = y[i + 1];
        if (!((b < a && b <= c) || (b > a && b >= c)))
            continue;
        const double curvature = a - 2 * b + c;
        const double offset = curvature != 0.0 ? 0.5 * (a - c) / curvature : 0.0;
        times.push_back(t[i] + offset * (t[i + 1] - t[i - 1]) / 2);
    }
    return times;
}

double mean(const std::vector<double> &v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x;
    return sum / static_cast<double>(v.size());
}

// What the runner measures for a figure, in SI units (m/s, s) or km for distances.
double measured(const Figure &f, const Csv &csv)
{
    const std::vector<double> t = column(csv, "time_s"), y = column(csv, f.column);
    if (f.measure == "min")
        return *std::min_element(y.begin(), y.end());
    if (f.measure == "max")
        return *std::max_element(y.begin(), y.end());
    if (f.measure == "period") {
        // Minima and maxima alternate half a period apart in a symmetric swing.
        const std::vector<double> turns = turningTimes(t, y);
        EXPECT_GE(turns.size(), 2u) << f.column << ": the run is shorter than a period";
        return turns.size() < 2 ? NAN : 2 * (turns.back() - turns.front()) / static_cast<double>(turns.size() - 1);
    }
    if (f.measure == "at") {
        const double when = f.timeDays * 86400.0;
        const auto after = std::lower_bound(t.begin(), t.end(), when);
        EXPECT_TRUE(after != t.begin() && after != t.end()) << f.column << " at " << f.timeDays << " d";
        const size_t i = static_cast<size_t>(after - t.begin());
        return y[i - 1] + (y[i] - y[i - 1]) * (when - t[i - 1]) / (t[i] - t[i - 1]);
    }
    if (f.measure == "turn") {
        // One turn on a circle: 2 pi r over the speed with which the bodies go round each other.
        std::vector<double> relative(t.size(), 0.0);
        std::istringstream names(f.speeds);
        std::string name;
        while (std::getline(names, name, '|'))
            for (size_t r = 0; r < t.size(); ++r)
                relative[r] += csv.at(r, name);
        return 2 * std::numbers::pi * mean(y) * 1000.0 / mean(relative);
    }
    ADD_FAILURE() << "unknown measure " << f.measure;
    return NAN;
}

class ActivityRun : public ::testing::TestWithParam<Activity> {};

TEST_P(ActivityRun, RunsWithoutCollisionAndMeasuresWhatItsPageStates)
{
    const Activity &a = GetParam();
    const fs::path simulation = installedContent / "Activities" / (a.name + ".simx");
    const Outcome run = runCli("run " + quoted(simulation.string()) + " --ticks " + std::to_string(a.ticks));
    ASSERT_EQ(run.status, 0) << run.err;
    const Csv csv = parseCsv(run.out);
    ASSERT_EQ(csv.rows.size(), static_cast<size_t>(a.ticks));
    const double endSeconds = csv.rows.back().front();

    const std::vector<Figure> figures =
        pageFigures(TempFolder::read((installedContent / "Activities" / (a.name + ".html")).string()));
    ASSERT_FALSE(figures.empty()) << a.name << " states no figure about its simulation";
    for (const Figure &f : figures) {
        SCOPED_TRACE(f.measure + " of " + f.column);
        const double stated = std::stod(f.text) * unitSize(f.unit);
        EXPECT_NEAR(measured(f, csv), stated, 0.01 * std::fabs(stated));
        if (f.measure == "period" || f.measure == "turn") {
            EXPECT_GE(endSeconds, stated) << "the run must cover the period the page states";
        }
    }
}

// The readout lists bodies by the first six characters of their names: two bodies that share them could not
// be told apart in the speeds, distances and energies the page asks the student to read.
TEST_P(ActivityRun, BodiesCanBeToldApartInTheReadout)
{
    const std::string file =
        TempFolder::read((installedContent / "Activities" / (GetParam().name + ".simx")).string());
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
