/*
 * Turns the figures an activity page states into numbers measured from the CLI's readout and
 * orbits table, so that tests can compare the two. pageFigures pulls each measured span's
 * attributes out of the HTML into a PageFigure. measuredFigure then cuts the readout to the
 * figure's time window, optionally smooths the chosen column and applies the named measure, while
 * measuredElement reads one body's row from parseOrbits' table. unitSize and halfUnitOfLastDigit
 * give the scale and precision for comparing a page's text with those results. periodicMarks and
 * periodicMomentTimes replay the run loop's periodic-position test on the readout's times.
 */
#include "tests/cli/PageFigures.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>

namespace {

constexpr double astronomicalUnitKm = 1.495978707e8;
constexpr double yearSeconds = 365.25 * 86400.0;

std::string attribute(const std::string &tag, const std::string &name)
{
    // Matches name="value" anywhere in the tag. An absent attribute gives the empty string, which
    // number() turns into 0, the unset value of PageFigure's optional day fields.
    const std::regex pattern(name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(tag, m, pattern) ? m[1].str() : std::string();
}

double number(const std::string &text) { return text.empty() ? 0.0 : std::stod(text); }

// The rows of the readout a figure speaks of: [begin, end).
struct Rows {
    size_t begin = 0, end = 0;
    size_t size() const { return end - begin; }
};

bool hasColumn(const Csv &csv, const std::string &name)
{
    return std::find(csv.header.begin(), csv.header.end(), name) != csv.header.end();
}

std::vector<double> plainColumn(const Csv &csv, const std::string &name, Rows rows)
{
    std::vector<double> values;
    for (size_t r = rows.begin; r < rows.end; ++r)
        values.push_back(csv.at(r, name));
    return values;
}

std::vector<double> distances(const Csv &csv, const std::string &a, const std::string &b, Rows rows)
{
    const std::string forward = "distance_" + a + "_" + b + "_km";
    // The readout names each pair's distance once, in one order, so the reversed name is tried
    // when the forward one is absent: for Earth and Sun, distance_Earth_Sun_km falls back to
    // distance_Sun_Earth_km.
    return plainColumn(csv, hasColumn(csv, forward) ? forward : "distance_" + b + "_" + a + "_km", rows);
}

// angle_A_B_C: the angle at B, in degrees.
std::vector<double> angleColumn(const Csv &csv, const std::string &bodies, Rows rows)
{
    std::vector<std::string> names;
    std::istringstream words(bodies);
    // Names are split at every '_', so a body name containing one yields more than three parts and
    // fails the count check below.
    for (std::string name; std::getline(words, name, '_');)
        names.push_back(name);
    EXPECT_EQ(names.size(), 3u) << bodies;
    if (names.size() != 3)
        return std::vector<double>(rows.size(), NAN);
    const auto ab = distances(csv, names[0], names[1], rows), bc = distances(csv, names[1], names[2], rows),
               ac = distances(csv, names[0], names[2], rows);
    std::vector<double> angles;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Law of cosines for the angle at B, opposite side AC. With ab 3, bc 4 and ac 5 the cosine
        // is (9 + 16 - 25) / 24 = 0, giving 90 degrees. The clamp keeps rounding just outside [-1,
        // 1] from turning acos into NaN.
        const double cosine = (ab[r] * ab[r] + bc[r] * bc[r] - ac[r] * ac[r]) / (2 * ab[r] * bc[r]);
        angles.push_back(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi);
    }
    return angles;
}

std::vector<double> column(const Csv &csv, const std::string &name, Rows rows)
{
    const std::string anglePrefix = "angle_";
    return name.starts_with(anglePrefix) ? angleColumn(csv, name.substr(anglePrefix.size()), rows)
                                         : plainColumn(csv, name, rows);
}

Rows window(const PageFigure &f, const Csv &csv, size_t rows)
{
    const auto day = [&](size_t r) { return csv.at(r, "time_s") / 86400.0; };
    Rows w{0, rows};
    // Rows are in time order, so trimming the front up to fromDays and the back past untilDays
    // leaves one contiguous range. A window lying wholly outside the run comes out empty.
    while (w.begin < w.end && day(w.begin) < f.fromDays)
        ++w.begin;
    if (f.untilDays > 0.0)
        while (w.end > w.begin && day(w.end - 1) > f.untilDays)
            --w.end;
    return w;
}

// The extreme of a sampled series, refined by the parabola through the extreme sample and its neighbours:
// a tick can fall a little before or after a perigee.
double extreme(const std::vector<double> &y, bool smallest)
{
    const auto it = smallest ? std::min_element(y.begin(), y.end()) : std::max_element(y.begin(), y.end());
    const size_t i = static_cast<size_t>(it - y.begin());
    // At either end there is no neighbour to fit a parabola through, so the sample itself is
    // returned.
    if (i == 0 || i + 1 == y.size())
        return y[i];
    const double a = y[i - 1], b = y[i], c = y[i + 1], curvature = a - 2 * b + c;
    // Height of the vertex of the parabola through the three samples. For 3, 1, 2 the curvature is
    // 3 and the result is 1 - 1 / 24, about 0.958. A zero curvature, three equal values, leaves
    // the sample unchanged.
    return curvature != 0.0 ? b - (a - c) * (a - c) / (8 * curvature) : b;
}

// Whether y[i] is the largest (or smallest) value within half a span of its time either side: a turning point
// of the swing, not of a wiggle on it. A span of 0 takes every turning point.
bool extremeAround(const std::vector<double> &t, const std::vector<double> &y, size_t i, bool largest, double span)
{
    // Every sample is scanned, but only those within the half span count. Ties do not disqualify
    // y[i]; only a strictly larger or smaller value does.
    for (size_t k = 0; k < y.size(); ++k)
        if (std::fabs(t[k] - t[i]) <= span / 2 && (largest ? y[k] > y[i] : y[k] < y[i]))
            return false;
    return true;
}

// Times of the turning points of a series, each refined by the parabola through it and its neighbours.
std::vector<double> turningTimes(const std::vector<double> &t, const std::vector<double> &y, double span)
{
    std::vector<double> times;
    for (size_t i = 1; i + 1 < y.size(); ++i) {
        const double a = y[i - 1], b = y[i], c = y[i + 1];
        // Strict on the left and non-strict on the right, so a flat top or bottom of two equal
        // samples counts once, at its first sample.
        const bool minimum = b < a && b <= c, maximum = b > a && b >= c;
        if (!(minimum || maximum) || (span > 0.0 && !extremeAround(t, y, i, maximum, span)))
            continue;
        const double curvature = a - 2 * b + c;
        // Vertex offset in sample steps: for 3, 1, 2 it is 0.5 * 1 / 3, a sixth of a step after
        // t[i]. Half of t[i+1] - t[i-1] turns steps into time when the spacing is uneven.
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
    // An empty vector gives 0 / 0, which is NaN.
    return sum / static_cast<double>(v.size());
}

double valueAt(const std::vector<double> &t, const std::vector<double> &y, double when)
{
    // lower_bound finds the first time not before when. A time at or before the first sample, or
    // after the last, gives NaN. For times 0 and 10 with values 2 and 4, a when of 5 interpolates
    // to 3.
    const auto after = std::lower_bound(t.begin(), t.end(), when);
    if (after == t.begin() || after == t.end())
        return NAN;
    const size_t i = static_cast<size_t>(after - t.begin());
    return y[i - 1] + (y[i] - y[i - 1]) * (when - t[i - 1]) / (t[i] - t[i - 1]);
}

// The mean of y over the given time around each sample, where that time lies wholly within the run: the
// slow swing a faster ripple rides on. The times are cut to the samples kept.
void smooth(std::vector<double> &t, std::vector<double> &y, double seconds)
{
    std::vector<double> times, means;
    size_t begin = 0, end = 0;
    double sum = 0.0;
    for (size_t i = 0; i < t.size(); ++i) {
        // Samples whose window would reach past either end of the run are dropped, so every mean
        // covers the full length of time.
        if (t[i] - t.front() < seconds / 2 || t.back() - t[i] < seconds / 2)
            continue;
        // The times ascend, so begin and end only move forward and one running sum serves the
        // whole pass. Values entering on the right are added, and those leaving on the left are
        // subtracted.
        for (; end < t.size() && t[end] < t[i] + seconds / 2; ++end)
            sum += y[end];
        for (; t[begin] < t[i] - seconds / 2; ++begin)
            sum -= y[begin];
        times.push_back(t[i]);
        means.push_back(sum / static_cast<double>(end - begin));
    }
    // Both vectors are replaced together, so they keep the same length for the measures that
    // follow.
    t = times;
    y = means;
}

// Minima and maxima alternate half a period apart in a symmetric swing; turning points less than span apart
// are one.
double period(const std::vector<double> &t, const std::vector<double> &y, double span)
{
    const std::vector<double> turns = turningTimes(t, y, span);
    // Minima and maxima alternate, so n turning points span n - 1 half periods. Turns at 10, 20
    // and 30 s give 2 * 20 / 2 = 20 s. Fewer than two turns give NaN.
    return turns.size() < 2 ? NAN : 2 * (turns.back() - turns.front()) / static_cast<double>(turns.size() - 1);
}

// One turn on a circle: 2 pi r over the speed with which the bodies go round each other.
double turn(const PageFigure &f, const Csv &csv, Rows rows, const std::vector<double> &distanceKm)
{
    std::vector<double> relative(rows.size(), 0.0);
    std::istringstream names(f.speeds);
    // The data-speeds attribute lists readout columns separated by '|'; their values are summed
    // row by row.
    for (std::string name; std::getline(names, name, '|');) {
        const std::vector<double> speeds = plainColumn(csv, name, rows);
        for (size_t r = 0; r < rows.size(); ++r)
            relative[r] += speeds[r];
    }
    // Kilometres become metres to match speeds in m/s, so the result is in seconds. A mean
    // distance of 1.496e8 km at 29780 m/s gives about 3.16e7 s.
    return 2 * std::numbers::pi * mean(distanceKm) * 1000.0 / mean(relative);
}

double meanSpacing(const std::vector<double> &times)
{
    // Average gap between consecutive times, taken from the first and the last. Fewer than two
    // times give NaN.
    return times.size() < 2 ? NAN : (times.back() - times.front()) / static_cast<double>(times.size() - 1);
}

} // namespace

std::vector<PageFigure> pageFigures(const std::string &html)
{
    std::vector<PageFigure> figures;
    // Captures the attribute text and the shown number. The number keeps its written form, because
    // halfUnitOfLastDigit reads its digits.
    const std::regex span(R"(<span class="measured"([^>]*)>([^<]*)</span>)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), span); it != std::sregex_iterator(); ++it) {
        const std::string tag = (*it)[1].str();
        // Follows PageFigure's member order: measure, column, unit, speeds, body, the shown text,
        // then the four day values.
        figures.push_back({attribute(tag, "data-measure"), attribute(tag, "data-column"),
                           attribute(tag, "data-unit"), attribute(tag, "data-speeds"), attribute(tag, "data-body"),
                           (*it)[2].str(), number(attribute(tag, "data-time-days")),
                           number(attribute(tag, "data-from-days")), number(attribute(tag, "data-until-days")),
                           number(attribute(tag, "data-smooth-days"))});
    }
    return figures;
}

double unitSize(const std::string &unit)
{
    static const std::map<std::string, double> sizes{
        {"km", 1.0},   {"Mkm", 1e6},     {"AU", astronomicalUnitKm},  {"m/s", 1.0},      {"km/s", 1e3},
        {"h", 3600.0}, {"d", 86400.0},   {"yr", yearSeconds},         {"deg", 1.0},      {"1", 1.0}};
    const auto it = sizes.find(unit);
    EXPECT_NE(it, sizes.end()) << "unknown unit " << unit;
    // An unknown unit fails the test and yields NaN, so any comparison using it fails as well.
    return it == sizes.end() ? NAN : it->second;
}

double halfUnitOfLastDigit(const std::string &text)
{
    const size_t point = text.find('.');
    // With a decimal point, the precision follows the count of digits after it: "1.50" gives
    // 0.005.
    if (point != std::string::npos)
        return 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
    const size_t lastSignificant = text.find_last_not_of('0');
    // Without a point, the trailing zeros set the power of ten. A text of zeros only counts none
    // and gives 0.5.
    const size_t trailingZeros = lastSignificant == std::string::npos ? 0 : text.size() - lastSignificant - 1;
    return 0.5 * std::pow(10.0, static_cast<double>(trailingZeros));
}

PeriodicMarks periodicMarks(const std::string &simx)
{
    const auto text = [&](const std::string &key) {
        // Finds the quoted key, a colon and an optional quote, then takes the value up to the next
        // quote, comma or closing brace, so both quoted numbers and bare true or false match. The
        // closing quote of the key keeps "dt" from matching "dtConst". A missing key gives the
        // empty string, which becomes 0 or false.
        const std::regex pattern("\"" + key + "\"\\s*:\\s*\"?([^\",}]*)");
        std::smatch m;
        return std::regex_search(simx, m, pattern) ? m[1].str() : std::string();
    };
    return {number(text("dt")), static_cast<float>(number(text("InterMedPosInterval"))), text("VarDt") == "true",
            text("IMPos") == "true"};
}

std::vector<double> periodicMomentTimes(const PeriodicMarks &marks, const Csv &csv, size_t rows)
{
    // Only the step, the interval and the time are set on this collection. IsPeriodicMoment is
    // then asked once per readout row, in row order.
    TCelObjCollection clock;
    clock.DeltaT = marks.dtSeconds;
    clock.InterMedPosInterval = marks.intervalSeconds;
    std::vector<double> times;
    for (size_t r = 0; r < rows; ++r) {
        clock.Time = csv.at(r, "time_s");
        if (IsPeriodicMoment(clock))
            times.push_back(clock.Time);
    }
    return times;
}

double measuredFigure(const PageFigure &f, const Csv &csv, size_t rows, const PeriodicMarks &marks)
{
    if (f.measure == "dots")
        return meanSpacing(periodicMomentTimes(marks, csv, rows));
    const Rows w = window(f, csv, rows);
    std::vector<double> t = plainColumn(csv, "time_s", w), y = column(csv, f.column, w);
    // Smoothing runs before the emptiness check, because it can drop every sample of a short
    // window.
    if (f.smoothDays > 0.0)
        smooth(t, y, f.smoothDays * 86400.0);
    if (y.empty())
        return NAN;
    if (f.measure == "min" || f.measure == "max")
        return extreme(y, f.measure == "min");
    if (f.measure == "mean")
        return mean(y);
    if (f.measure == "period")
        return period(t, y, f.smoothDays * 86400.0);
    if (f.measure == "at")
        return valueAt(t, y, f.timeDays * 86400.0);
    if (f.measure == "turn")
        return turn(f, csv, w, y);
    // A measure name matching none of the branches fails the test and returns NaN.
    ADD_FAILURE() << "unknown measure " << f.measure;
    return NAN;
}

OrbitTable parseOrbits(const std::string &text)
{
    OrbitTable table;
    std::istringstream lines(text);
    std::vector<std::string> header;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        // The appended comma keeps a trailing empty field: "Moon,," yields three fields rather
        // than two, so the count still matches the header.
        std::istringstream parts(line + ",");
        for (std::string field; std::getline(parts, field, ',');)
            fields.push_back(field);
        if (header.empty()) {
            header = fields;
            continue;
        }
        EXPECT_EQ(fields.size(), header.size()) << line;
        // Each row is filed under its first field, the body's name, with its fields keyed by the
        // header's names. A later row with the same name overwrites the earlier one's fields.
        for (size_t k = 0; k < std::min(fields.size(), header.size()); ++k)
            table[fields[0]][header[k]] = fields[k];
    }
    return table;
}

double measuredElement(const PageFigure &f, const OrbitTable &orbits)
{
    const auto row = orbits.find(f.body);
    EXPECT_NE(row, orbits.end()) << "no orbit of " << f.body;
    if (row == orbits.end())
        return NAN;
    const auto value = [&](const std::string &column) {
        const auto it = row->second.find(column);
        // A missing or empty field fails the test and yields NaN, instead of letting stod throw.
        EXPECT_TRUE(it != row->second.end() && !it->second.empty()) << f.body << " has no " << column;
        return it == row->second.end() || it->second.empty() ? NAN : std::stod(it->second);
    };
    if (f.column == "kepler")
        return std::pow(value("period_s") / yearSeconds, 2) / std::pow(value("a_km") / astronomicalUnitKm, 3);
    return value(f.column);
}
