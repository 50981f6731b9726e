#include "core/OrbitElements.h"
#include "core/OrbitElementsPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double muSun = 1.32712440018e20;  // m^3/s^2
constexpr double AU = 1.495978707e11;       // m

struct State {
    TMYPoint3D r, v;
};

// The state on a conic of semi-latus rectum p (m) and eccentricity e at true anomaly nu, in a plane
// tilted by inclinationDeg about the x-axis (the line of nodes), periapsis on +x.
State stateOn(double p, double e, double nu, double inclinationDeg, double mu)
{
    const double r = p / (1 + e * std::cos(nu));
    const double s = std::sqrt(mu / p);
    const double i = inclinationDeg * pi / 180;
    const auto tilt = [i](double x, double y) { return TMYPoint3D{x, y * std::cos(i), y * std::sin(i)}; };
    return {tilt(r * std::cos(nu), r * std::sin(nu)), tilt(-s * std::sin(nu), s * (e + std::cos(nu)))};
}

struct Conic {
    const char *name;
    double p, e, nu, inclinationDeg;
};

class AnalyticTwoBody : public testing::TestWithParam<Conic> {};

// Relative tolerance: the elements come from a dozen operations on doubles, the near-parabolic e = 0.967
// losing two digits to the energy's cancellation at perihelion.
constexpr double close = 1e-10;

void expectNear(std::optional<double> got, double want, const char *what)
{
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, want, close * std::max(1.0, std::fabs(want))) << what;
}

TEST_P(AnalyticTwoBody, ElementsAreTheConicsOwn)
{
    const Conic c = GetParam();
    const State s = stateOn(c.p, c.e, c.nu, c.inclinationDeg, muSun);
    const OrbitElements el = TwoBodyElements(s.r, s.v, muSun);

    expectNear(el.eccentricity, c.e, "e");
    expectNear(el.periapsis, c.p / (1 + c.e), "q");
    expectNear(el.inclination, c.inclinationDeg, "i");
    EXPECT_EQ(el.bound, c.e < 1);
    if (c.e == 1) {
        EXPECT_FALSE(el.semiMajorAxis) << "a parabola has no semi-major axis";
    } else {
        expectNear(el.semiMajorAxis, c.p / (1 - c.e * c.e), "a");
    }
    if (c.e < 1) {
        const double a = c.p / (1 - c.e * c.e);
        expectNear(el.apoapsis, c.p / (1 - c.e), "Q");
        expectNear(el.period, 2 * pi * std::sqrt(a * a * a / muSun), "T");
    } else {
        EXPECT_FALSE(el.apoapsis);
        EXPECT_FALSE(el.period);
    }
}

INSTANTIATE_TEST_SUITE_P(Conics, AnalyticTwoBody,
                         testing::Values(Conic{"circular", AU, 0.0, 0.0, 0.0},
                                         Conic{"circular_elsewhere", AU, 0.0, 2.0, 0.0},
                                         Conic{"half", AU, 0.5, 1.0, 0.0},
                                         Conic{"halley_perihelion", 0.586 * AU * 1.967, 0.967, 0.0, 0.0},
                                         Conic{"halley_outbound", 0.586 * AU * 1.967, 0.967, 2.5, 0.0},
                                         Conic{"inclined", 1.5 * AU, 0.2, 0.7, 30.0},
                                         Conic{"retrograde", 1.5 * AU, 0.2, -1.2, 150.0},
                                         Conic{"hyperbolic", 2 * AU, 1.5, 0.5, 10.0},
                                         Conic{"parabolic", 2 * AU, 1.0, 0.3, 0.0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TwoBodyElements, RadialOrbitHasNoInclinationAndFallsThroughTheCentre)
{
    // Thrown straight out at less than the escape speed: a degenerate ellipse of e = 1 reaching 2a.
    const double r = AU, v = 0.5 * std::sqrt(2 * muSun / r);
    const OrbitElements el = TwoBodyElements({r, 0, 0}, {v, 0, 0}, muSun);
    const double a = -muSun / (2 * (v * v / 2 - muSun / r));
    EXPECT_TRUE(el.bound);
    expectNear(el.semiMajorAxis, a, "a");
    expectNear(el.eccentricity, 1.0, "e");
    expectNear(el.apoapsis, 2 * a, "Q");
    expectNear(el.period, 2 * pi * std::sqrt(a * a * a / muSun), "T");
    ASSERT_TRUE(el.periapsis);
    EXPECT_EQ(*el.periapsis, 0.0);
    EXPECT_FALSE(el.inclination);
}

TEST(TwoBodyElements, NothingWithoutMassOrDistanceAndNeverANonFiniteValue)
{
    const State earth = stateOn(AU, 0.0167, 0.3, 0.0, muSun);
    const struct {
        const char *what;
        TMYPoint3D r, v;
        double mu;
    } cases[] = {{"no mass", earth.r, earth.v, 0.0},
                 {"one point", {0, 0, 0}, earth.v, muSun},
                 {"G tiny", earth.r, earth.v, 1e-300},
                 {"G huge", earth.r, earth.v, 1e300},
                 {"at rest", earth.r, {0, 0, 0}, muSun},
                 {"overflowing speed", earth.r, {1e200, 1e200, 0}, muSun}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const OrbitElements el = TwoBodyElements(c.r, c.v, c.mu);
        for (const std::optional<double> &x :
             {el.semiMajorAxis, el.eccentricity, el.period, el.periapsis, el.apoapsis, el.inclination})
            EXPECT_TRUE(!x || std::isfinite(*x));
        if (c.mu == 0.0 || c.r.Length() == 0.0) {
            EXPECT_FALSE(el.bound);
            EXPECT_FALSE(el.eccentricity || el.semiMajorAxis || el.periapsis || el.inclination);
        }
    }
}

// A body of the given mass at position (m) with velocity (m/s).
TCelObj2D body(const char *name, float massKg, TMYPoint3D position, TMYPoint3D velocity = {})
{
    TCelObj2D b(name, 0xFFFFFFFF);
    b.Mass = massKg;
    b.NewPos = b.PrevPos = position;
    b.v = velocity;
    b.PaddedName = (std::string(name) + "      ").substr(0, 6);
    return b;
}

constexpr double G = 6.674e-11;
constexpr float sunMass = 1.989e30f, earthMass = 5.972e24f, moonMass = 7.342e22f;

std::vector<TCelObj2D> sunEarthMoon()
{
    const double earthSpeed = std::sqrt(G * (sunMass + earthMass) / AU);
    const double moonDistance = 3.844e8, moonSpeed = std::sqrt(G * (earthMass + moonMass) / moonDistance);
    return {body("Sun", sunMass, {0, 0, 0}), body("Earth", earthMass, {AU, 0, 0}, {0, earthSpeed, 0}),
            body("Moon", moonMass, {AU + moonDistance, 0, 0}, {0, earthSpeed + moonSpeed, 0})};
}

TEST(FindOrbitElements, PublishedPeriodsOfTheInnerPlanetsWithinATenthOfAPercent)
{
    // Each planet at its perihelion (semi-major axis in AU, eccentricity, mass in kg), in directions of
    // their own; the sidereal periods in days. The Sun's G M here is the program's (G = 6.674e-11).
    const struct {
        const char *name;
        double aAU, e;
        float mass;
        double periodDays;
    } planets[] = {{"Mercury", 0.387098, 0.205630, 3.301e23f, 87.9691},
                   {"Venus", 0.723332, 0.006772, 4.867e24f, 224.701},
                   {"Earth", 1.000001, 0.016709, 5.972e24f, 365.256},
                   {"Mars", 1.523679, 0.0934, 6.417e23f, 686.980}};
    std::vector<TCelObj2D> bodies{body("Sun", sunMass, {0, 0, 0})};
    double angle = 0.0;
    for (const auto &p : planets) {
        const double mu = G * (double(sunMass) + double(p.mass));
        const State s = stateOn(p.aAU * AU * (1 - p.e * p.e), p.e, 0.0, 0.0, mu);
        const auto turned = [c = std::cos(angle), s = std::sin(angle)](TMYPoint3D x) {
            return TMYPoint3D{c * x.X - s * x.Y, s * x.X + c * x.Y, x.Z};
        };
        bodies.push_back(body(p.name, p.mass, turned(s.r), turned(s.v)));
        angle += 1.9;
    }
    std::vector<OrbitElements> elements;
    FindOrbitElements(bodies, G, elements);
    for (size_t k = 0; k < std::size(planets); ++k) {
        SCOPED_TRACE(planets[k].name);
        const OrbitElements &el = elements[k + 1];
        EXPECT_EQ(el.primary, 0);
        ASSERT_TRUE(el.period);
        EXPECT_NEAR(*el.period / 86400.0, planets[k].periodDays, 1e-3 * planets[k].periodDays);
    }
    EXPECT_EQ(elements[0].primary, -1) << "the Sun goes round no heavier body";
}

TEST(PrimaryOf, NearestHeavierBodyBoundToItOrTheHeaviestOneEscapedFrom)
{
    const auto sem = sunEarthMoon();
    EXPECT_EQ(PrimaryOf(sem, 0, G).primary, -1);
    EXPECT_EQ(PrimaryOf(sem, 1, G).primary, 0);
    const PrimaryChoice moon = PrimaryOf(sem, 2, G);
    EXPECT_EQ(moon.primary, 1) << "bound to the Earth, which is nearer than the Sun";
    EXPECT_TRUE(moon.bound);

    // Equal masses: the earlier row is the primary of the later one, and has none itself.
    const std::vector<TCelObj2D> twins{body("A", 1e30f, {-1e11, 0, 0}, {0, -1.4e4, 0}),
                                       body("B", 1e30f, {1e11, 0, 0}, {0, 1.4e4, 0})};
    EXPECT_EQ(PrimaryOf(twins, 0, G).primary, -1);
    EXPECT_EQ(PrimaryOf(twins, 1, G).primary, 0);

    // Bound to neither heavier body: escaping from the heavier of them, however far it is.
    std::vector<TCelObj2D> fast = sem;
    fast.push_back(body("Comet", 1e13f, {AU + 1e9, 0, 0}, {0, 1e5, 0}));
    const PrimaryChoice comet = PrimaryOf(fast, 3, G);
    EXPECT_EQ(comet.primary, 0);
    EXPECT_FALSE(comet.bound);

    // A lone body, and massless bodies: the first has no primary, the second escapes from it with no elements.
    EXPECT_EQ(PrimaryOf({body("Alone", 1.0f, {0, 0, 0})}, 0, G).primary, -1);
    std::vector<OrbitElements> elements;
    FindOrbitElements({body("P", 0.0f, {0, 0, 0}), body("Q", 0.0f, {1, 0, 0})}, G, elements);
    EXPECT_EQ(elements[1].primary, 0);
    EXPECT_FALSE(elements[1].bound);
    EXPECT_FALSE(elements[1].eccentricity);
}

std::vector<std::string> panelOf(const std::vector<TCelObj2D> &bodies, bool seconds,
                                 std::optional<double> energyError = 1.5e-9, const OrbitPanelTexts &texts = {})
{
    std::vector<OrbitElements> elements;
    FindOrbitElements(bodies, G, elements);
    return OrbitElementsLines(bodies, elements, seconds, energyError, NumberLocale::point(), texts);
}

size_t characterColumn(const std::string &line, const std::string &text)
{
    const size_t byte = line.find(text);
    size_t n = 0;
    for (size_t k = 0; k < byte; ++k)
        n += (static_cast<unsigned char>(line[k]) & 0xC0) != 0x80;
    return byte == std::string::npos ? std::string::npos : n;
}

TEST(OrbitElementsLines, OneAlignedLinePerBodyAndTheEnergyErrorLast)
{
    const std::vector<std::string> lines = panelOf(sunEarthMoon(), false);
    ASSERT_EQ(lines.size(), 2 + 3 + 2u);
    EXPECT_EQ(lines[0], "ORBIT ELEMENTS");
    EXPECT_EQ(lines.back(), "ENERGY ERROR |E-E0|/|E0| 1.50E-9");
    EXPECT_TRUE(lines[3].starts_with("Earth  Sun    1.50E8 ")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with(" bound")) << lines[3];
    EXPECT_NE(lines[4].find("27.3 d"), std::string::npos) << lines[4];
    // The Sun goes round nothing: a dash in each column after its name.
    size_t dashes = 0;
    for (size_t at = lines[2].find(NoValueText); at != std::string::npos; at = lines[2].find(NoValueText, at + 1))
        ++dashes;
    EXPECT_EQ(dashes, 8u) << lines[2];
    // Every column starts at the character where its caption does, after a space, in every line; also where
    // e and i take their longest texts (0.000460, 0.000561: eight characters), and where a translated caption
    // is longer than its column.
    std::vector<TCelObj2D> longest = sunEarthMoon();
    longest[1].v = longest[1].v * 1.00023;
    longest[2].v.Z = 0.01;
    OrbitPanelTexts translated;
    translated.about = "autour du";
    translated.inclination = "i (grados)";
    const std::vector<const char *> english{"about", "a (km)", "e ", "T ", "q (km)", "Q (km)", "i (deg)"};
    const std::vector<const char *> mixed{"autour du", "a (km)", "e ", "T ", "q (km)", "Q (km)", "i (grados)"};
    const std::pair<std::vector<std::string>, std::vector<const char *>> panels[] = {
        {lines, english}, {panelOf(longest, false), english}, {panelOf(longest, false, 1.5e-9, translated), mixed}};
    for (const auto &[shown, captions] : panels)
        for (const char *caption : captions) {
            const size_t column = characterColumn(shown[1], caption);
            ASSERT_NE(column, std::string::npos) << caption;
            for (size_t row = 2; row < 5; ++row) {
                size_t n = 0, k = 0;
                for (; k < shown[row].size() && n < column; ++k)
                    n += (static_cast<unsigned char>(shown[row][k]) & 0xC0) != 0x80;
                EXPECT_NE(shown[row][k], ' ') << caption << " in " << shown[row];
                EXPECT_EQ(shown[row][k - 1], ' ') << caption << " in " << shown[row];
            }
        }
}

TEST(OrbitElementsLines, PeriodInSecondsDaysOrYearsAndADashWhereNoValueIs)
{
    const auto sem = sunEarthMoon();
    EXPECT_NE(panelOf(sem, true)[3].find("3.16E7 s"), std::string::npos);
    EXPECT_NE(panelOf(sem, false)[3].find("365 d"), std::string::npos);
    std::vector<TCelObj2D> far = sem;
    far[1].NewPos = {5.2 * AU, 0, 0};
    far[1].v = {0, std::sqrt(G * sunMass / (5.2 * AU)), 0};
    EXPECT_NE(panelOf(far, false)[3].find("11.9 y"), std::string::npos) << panelOf(far, false)[3];

    // Escaping, at one point with another body, without mass, without an energy to compare with: dashes,
    // never a number that is not one.
    std::vector<TCelObj2D> odd = sem;
    odd[2].v = {0, 1e5, 0};
    odd.push_back(body("Dust", 0.0f, {2 * AU, 0, 0}));
    odd.push_back(body("Twin", 0.0f, {2 * AU, 0, 0}));
    const std::vector<std::string> lines = panelOf(odd, false, std::nullopt);
    EXPECT_TRUE(lines[4].ends_with("escaping")) << lines[4];
    EXPECT_EQ(lines.back(), "ENERGY ERROR |E-E0|/|E0| \u2013");
    for (const std::string &line : lines)
        for (const char *bad : {"nan", "NAN", "inf", "INF"})
            EXPECT_EQ(line.find(bad), std::string::npos) << line;
}

} // namespace
