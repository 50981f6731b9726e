/*
 * Tests reading and writing .simx simulation files, which are JSON documents holding body texts,
 * option switches, added settings and a camera. SaveSimxFile writes either a set-up record or a
 * prepared collection using a NumberLocale. ReadSimxText parses text into a TSimulationData and
 * CameraSettings, and OpenSimxFile does the same from a path. A failure returns false together
 * with a single error message, which the tests collect through a RecordingSink created around the
 * call. Round trips pass through files in a TempFolder, while parsing cases start from
 * minimalDocument and change one member at a time with replaced.
 */
#include "files/OpenSaveJSON.h"

#include "core/SimulationPreparation.h"
#include "core/StringRoutines.h"
#include "tests/core/RecordingSink.h"
#include "tests/files/TempFolder.h"
#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace {

// Locales with a point and with a comma as the decimal separator; many cases run under both.
constexpr NumberLocale kPoint = NumberLocale::point();
constexpr NumberLocale kComma = NumberLocale::comma();

// Builds one body record whose numbers are texts, as the grid holds them. The separator goes into
// PosZ and ImageScale, so "-0.5" becomes "-0,5" under a comma, and a text such as "P+29780" is
// stored exactly as given.
TCelObjData body(const std::string &name, const std::string &mass, const std::string &x, uint32_t color,
                 char separator = '.')
{
    const std::string s(1, separator);
    TCelObjData d;
    d.aName = name;
    d.aMass = mass;
    d.aRadius = "6371";
    d.aPosx = x;
    d.aPosy = "0";
    d.aPosz = "-0" + s + "5";
    d.aVelocityx = "0";
    d.aVelocityy = "P+29780";
    d.aVelocityz = "0";
    d.aImageScale = "1" + s + "5";
    d.aColor = color;
    return d;
}

// A set-up whose texts use the given separator, as the grid leaves them after OK.
TSimulationData setupIn(NumberLocale locale)
{
    // A one-character separator text, spliced into every decimal number the set-up holds.
    const std::string s(1, locale.decimalSeparator);
    TSimulationData d;
    d.Empty();
    // Two bodies, one central and one with intermediate positions, so the round trip has both
    // flags and different colours to carry.
    d.CelObjDataList = {body("Sun", "1" + s + "989E30", "0", 0xFFFFFF00, s[0]),
                        body("Earth", "5" + s + "972E24", "P+1" + s + "496E8", 0x80123456, s[0])};
    d.CelObjDataList[0].aVelocityy = "0";
    d.CelObjDataList[0].aCentralBody = true;
    d.CelObjDataList[1].aShowIntermedPos = true;
    d.Options.ShowTrails = d.Options.VarDt = d.Options.ShowOrbitProjec = d.Options.Reserved3 = true;
    d.VelCMx = "1" + s + "5";
    // These settings differ from the values Empty leaves (the compact-file test shows zeros, G
    // 6.67E-11 and OrFrac 0.5), so a member left unread shows up when the values are compared.
    d.DeltaT = 123.25;
    d.DeltaTConstant = 2.5e-3;
    d.ScaleFactor = 1.5e-7f;
    d.G = 6.674e-11;
    d.ArrowScaleCorrection = 0.6f;
    d.InterMedPosInterval = 86400;
    d.SecondViewport = true;
    d.SecondViewportCentralBody = 1;
    d.SecondViewportScale = 3e9f;
    d.OrFrac = {0.25f, 0.75f};
    return d;
}

// The camera distance, Phi and Theta saved with each file and compared member by member after
// reading.
const CameraSettings kCamera{4.5e11f, 0.5f, 1.5707964f};

// The result of one read: the success flag, the data and camera it filled, and the messages
// reported while it ran.
struct Read {
    bool ok = false;
    TSimulationData data;
    CameraSettings camera;
    std::vector<RecordingSink::Message> messages;
};

Read readText(const std::string &text, NumberLocale locale = kPoint)
{
    Read r;
    r.data.Empty();
    // 42 is a marker, so a test can tell whether the reader set dtConst or left it alone.
    r.data.DeltaTConstant = 42;
    RecordingSink sink;
    // The name given is used only in messages, as in "The file s.simx is not a valid simulation
    // file: …".
    r.ok = ReadSimxText(text, "s.simx", r.camera, r.data, locale);
    r.messages = sink.messages;
    return r;
}

// Parameterised over the locale used for both writing and reading.
class SimxRoundTrip : public testing::TestWithParam<NumberLocale> {};

// Saves and reads back under the same locale. Every body text must come back byte for byte,
// separator included, and no message may be reported.
TEST_P(SimxRoundTrip, KeepsEveryBodyTextVerbatimAndTheSettings)
{
    TempFolder folder;
    const TSimulationData original = setupIn(GetParam());
    ASSERT_TRUE(SaveSimxFile(folder.file("a.simx"), original, kCamera, GetParam()));
    const Read r = readText(TempFolder::read(folder.file("a.simx")), GetParam());
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_EQ(r.data.CelObjDataList, original.CelObjDataList);
    EXPECT_EQ(r.data.Options, original.Options);
    EXPECT_EQ(r.data.VelCMx, original.VelCMx);
    EXPECT_EQ(r.data.DeltaT, original.DeltaT);
    EXPECT_EQ(r.data.DeltaTConstant, original.DeltaTConstant);
    EXPECT_EQ(r.data.ScaleFactor, original.ScaleFactor);
    EXPECT_EQ(r.data.G, original.G);
    EXPECT_EQ(r.data.ArrowScaleCorrection, original.ArrowScaleCorrection);
    EXPECT_EQ(r.data.InterMedPosInterval, original.InterMedPosInterval);
    EXPECT_EQ(r.data.SecondViewport, true);
    EXPECT_EQ(r.data.SecondViewportCentralBody, 1);
    EXPECT_EQ(r.data.SecondViewportScale, original.SecondViewportScale);
    EXPECT_EQ(r.data.OrFrac, original.OrFrac);
    EXPECT_EQ(r.camera.d, kCamera.d);
    EXPECT_EQ(r.camera.Phi, kCamera.Phi);
    EXPECT_EQ(r.camera.Theta, kCamera.Theta);
    EXPECT_TRUE(r.messages.empty());
}

// Names the two instances Point and Comma after their separator.
INSTANTIATE_TEST_SUITE_P(BothSeparators, SimxRoundTrip, testing::Values(kPoint, kComma),
                         [](const auto &info) { return info.param.decimalSeparator == '.' ? "Point" : "Comma"; });

TEST(SimxFile, WrittenUnderACommaReadsUnderAPoint)
{
    TempFolder folder;
    ASSERT_TRUE(SaveSimxFile(folder.file("c.simx"), setupIn(kComma), kCamera, kComma));
    const std::string text = TempFolder::read(folder.file("c.simx"));
    // ScaleFactor is written with the comma and 15 significant digits of the single 1.5e-7f, which
    // is why the text is 1,50000005305628E-7 and not 1,5E-7.
    EXPECT_NE(text.find("\"ScaleFactor\":\"1,50000005305628E-7\""), std::string::npos) << text;
    const Read r = readText(text, kPoint);
    ASSERT_TRUE(r.ok);
    // A reader using a point still accepts the comma in this setting and gets the same single
    // back.
    EXPECT_EQ(r.data.ScaleFactor, 1.5e-7f);
    // Body texts are rewritten with the reader's separator: 5,972E24 becomes 5.972E24, and the
    // prefix of P+1,496E8 is kept.
    EXPECT_EQ(r.data.CelObjDataList[1].aMass, "5.972E24");
    EXPECT_EQ(r.data.CelObjDataList[1].aPosx, "P+1.496E8");
    EXPECT_EQ(r.data.VelCMx, "1,5") << "drift texts reach the edit boxes unchanged";
    EXPECT_EQ(r.camera.Phi, 0.5f);
}

TEST(SimxFile, IsCompactWithMembersInTheirOrder)
{
    // Empty supplies the defaults the expected text shows, such as G 6.67E-11, OrFrac 0.5 and the
    // default camera Theta.
    TSimulationData d;
    d.Empty();
    d.CelObjDataList = {body("Io", "1", "2", 0xFFFFFFFF)};
    // Colour 0 is written as "#" followed by eight hex digits.
    d.CelObjDataList[0].aColor = 0;
    d.ArrowScaleCorrection = 1;
    TempFolder folder;
    ASSERT_TRUE(SaveSimxFile(folder.file("o.simx"), d, CameraSettings{}, kPoint));
    // The whole file must match exactly: no whitespace, numbers as quoted texts, switches as JSON
    // booleans, each group wrapped in a one-element array, and members in this order.
    EXPECT_EQ(TempFolder::read(folder.file("o.simx")),
              R"({"CelObjData":[{"Name":"Io","Mass":"1","Radius":"6371","PosX":"2","PosY":"0","PosZ":"-0.5",)"
              R"("VelX":"0","VelY":"P+29780","VelZ":"0","ImageScale":"1.5","Color":"#00000000","CentralBody":false,)"
              R"("ShowInterMedPos":false}],"Options":[{"Axes":false,"StarBKG":false,"Trails":false,"Time":false,)"
              R"("CM":false,"AccArrow":false,"VelArrow":false,"Distance":false,"Vel":false,"Acc":false,)"
              R"("Energy":false,"Graph":false,"Field":false,"FieldLines":false,"Equipots":false,"StartPos":false,)"
              R"("LineFromCM":false,"IMPos":false,"TimeFormatSeconds":false,"VarDt":false,"OrbitProjections":false,)"
              R"("Res1":false,"Res2":false,"Res3":false}],"AddInfo":[{"vCM.X":"0","vCM.Y":"0","vCM.Z":"0",)"
              R"("dt":"0","dtConst":"0","ScaleFactor":"0","G":"6.67E-11","ArrowScaleCorrection":"1",)"
              R"("InterMedPosInterval":"0","SecondViewport":false,"SecondViewportCentralBody":"0",)"
              R"("SecondViewportScale":"0","OrFracX":"0.5","OrFracY":"0.5"}],"Camera":[{"d":"0","Phi":"0",)"
              R"("Theta":"1.57079637050629"}]})");
}

TEST(SimxFile, SavedFromAPreparedSimulationTakesTheLiveSettings)
{
    // The record is made to disagree with what preparation produces, so the test shows which of
    // the two the collection overload saves.
    TSimulationData setup = setupIn(kPoint);
    setup.CelObjDataList[1].aShowIntermedPos = false;
    setup.SecondViewportCentralBody = 0;
    setup.Integrator = IntegratorScheme::Symplectic4;
    PreparationInput input;
    input.bodies = setup.CelObjDataList;
    input.velCMx = "2.5";
    input.periodicPositionFlags[1] = true;  // typed into the grid: the per-body choice decides
    TCelObjCollection collection;
    RecordingSink sink;
    // If preparation fails, sink.only() streams the single message it reported.
    ASSERT_TRUE(PrepareSimulation(input, setup, collection).ok) << sink.only();
    TempFolder folder;
    // This overload saves from the prepared collection, not from the set-up record.
    ASSERT_TRUE(SaveSimxFile(folder.file("p.simx"), collection, kCamera, kPoint));
    const Read r = readText(TempFolder::read(folder.file("p.simx")));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.data.CelObjDataList[1].aShowIntermedPos) << "from the live body, not the record";
    EXPECT_EQ(r.data.CelObjDataList[1].aPosx, "P+1.496E8");
    EXPECT_EQ(r.data.VelCMx, "2.5");
    // The collection's scale is narrowed to a single for comparison, since the file gives back a
    // single.
    EXPECT_EQ(r.data.ScaleFactor, static_cast<float>(collection.ScaleFactor));
    EXPECT_EQ(r.data.DeltaT, collection.DeltaT);
    EXPECT_EQ(r.data.Integrator, IntegratorScheme::Symplectic4) << "prepared with it, saved from the collection";
}

// Opens a fixture of tests/data and prepares it as OK does; the set-up read goes to fixture.
void prepareFixture(const std::string &name, NumberLocale locale, Read &fixture, TCelObjCollection &collection)
{
    // Fixtures live under the directory named by ZENTAVO_TEST_DATA; the read and the preparation
    // use the same locale.
    fixture = readText(TempFolder::read(std::string(ZENTAVO_TEST_DATA) + "/" + name), locale);
    ASSERT_TRUE(fixture.ok);
    PreparationInput input;
    input.bodies = fixture.data.CelObjDataList;
    input.velCMx = fixture.data.VelCMx;
    input.locale = locale;
    RecordingSink sink;
    ASSERT_TRUE(PrepareSimulation(input, fixture.data, collection).ok) << sink.only();
}

Read savedAndReadBack(const TCelObjCollection &collection, NumberLocale locale)
{
    TempFolder folder;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from functions that
    // return void.
    EXPECT_TRUE(SaveSimxFile(folder.file("s.simx"), collection, kCamera, locale));
    return readText(TempFolder::read(folder.file("s.simx")), locale);
}

// A time step and interval constant computed to the last bit, a G and a drift typed with 17 digits: a
// simulation saved and reopened steps exactly as the one saved.
TEST(SimxFile, ReopensWithTheTimeStepGAndDriftItWasSavedWith)
{
    // Both locales, since 17-digit values must also survive a comma separator.
    for (NumberLocale locale : {kPoint, kComma}) {
        Read fixture;
        TCelObjCollection collection;
        prepareFixture("SeventeenDigits.simx", locale, fixture, collection);
        const Read r = savedAndReadBack(collection, locale);
        ASSERT_TRUE(r.ok);
        // Exact equality: the time step and constant read back must reproduce the computed doubles
        // bit for bit.
        EXPECT_EQ(r.data.DeltaT, collection.DeltaT);
        EXPECT_EQ(r.data.DeltaTConstant, collection.DeltaTConstant);
        // 6.674300000000001e-11 needs all 17 significant digits to come back as the same double.
        EXPECT_EQ(r.data.G, 6.674300000000001e-11);
        double drift = 0.0;
        ASSERT_TRUE(TryTextToFloat(r.data.VelCMx, drift, locale));
        // The drift stays a text in the record; parsing it must give the same 17-digit double that
        // was typed.
        EXPECT_EQ(drift, 0.12345678901234568);
    }
}

// A step of 5e296 s makes the periodic interval (30000 steps) the largest single, whose 15 digits lie
// above it; a scale computed beyond the single range is kept as the largest single.
TEST(SimxFile, ReopensSettingsAtTheEdgeOfTheSingleRange)
{
    Read fixture;
    TCelObjCollection collection;
    prepareFixture("FarApart.simx", kPoint, fixture, collection);
    ASSERT_EQ(collection.InterMedPosInterval, std::numeric_limits<float>::max());
    collection.ScaleFactor = 4e39;  // what CalcScaleFactor gives bodies 1e36 km apart
    const Read r = savedAndReadBack(collection, kPoint);
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_EQ(r.data.InterMedPosInterval, std::numeric_limits<float>::max());
    // 4e39 is above the largest single (about 3.4e38); the read still succeeds and gives back that
    // maximum, unlike the "-1e39" failure case below.
    EXPECT_EQ(r.data.ScaleFactor, std::numeric_limits<float>::max());
}

// The smallest valid document, with one body, that the cases below alter.
std::string minimalDocument(const std::string &bodyExtra = "", const std::string &addInfoExtra = "")
{
    // Lists all 24 switches as false. bodyExtra is placed after the body's last member and
    // addInfoExtra after OrFracY, so each must bring its own leading comma. AddInfo has no
    // dtConst, which the empty-list case relies on.
    std::string options;
    for (const char *key : {"Axes", "StarBKG", "Trails", "Time", "CM", "AccArrow", "VelArrow", "Distance", "Vel",
                            "Acc", "Energy", "Graph", "Field", "FieldLines", "Equipots", "StartPos", "LineFromCM",
                            "IMPos", "TimeFormatSeconds", "VarDt", "OrbitProjections", "Res1", "Res2", "Res3"})
        options += std::string(options.empty() ? "" : ",") + "\"" + key + "\":false";
    return R"({"CelObjData":[{"Name":"A","Mass":"1","Radius":"1","PosX":"0","PosY":"0","PosZ":"0","VelX":"0",)"
           R"("VelY":"0","VelZ":"0","ImageScale":"1","Color":"Red","CentralBody":false,"ShowInterMedPos":false)" +
           bodyExtra + R"(}],"Options":[{)" + options +
           R"(}],"AddInfo":[{"vCM.X":"0","vCM.Y":"0","vCM.Z":"0","dt":"1","ScaleFactor":"1","G":"1",)"
           R"("ArrowScaleCorrection":"1","InterMedPosInterval":"1","SecondViewport":false,)"
           R"("SecondViewportCentralBody":"-1","SecondViewportScale":"0","OrFracX":"0.5","OrFracY":"0.5")" +
           addInfoExtra + R"(}],"Camera":[{"d":"1","Phi":"0","Theta":"0"}]})";
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // Replaces only the first occurrence. A pattern that is not found is reported through
    // EXPECT_NE, and the text comes back unchanged.
    const auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    return pos == std::string::npos ? text : text.replace(pos, from.size(), to);
}

TEST(OpenSimxFile, AcceptsTheLooseFormsOfValues)
{
    // The unknown member holding an array, and a dtConst written with a comma under a point
    // reader, must both be accepted.
    std::string text = minimalDocument(R"(,"Unknown":[1,{}])", R"(,"dtConst":"0,25")");
    // Each replacement swaps a strict form for a loose one. "True", 2 and "1" must read as true
    // and "FALSE" as false. Mass, colour, dt and the index become JSON numbers. A second camera
    // element holds an invalid d that is never read.
    text = replaced(text, R"("CentralBody":false)", R"("CentralBody":"True")");
    text = replaced(text, R"("ShowInterMedPos":false)", R"("ShowInterMedPos":2)");
    text = replaced(text, R"("Axes":false)", R"("Axes":"FALSE")");
    text = replaced(text, R"("Trails":false)", R"("Trails":"1")");
    text = replaced(text, R"("Mass":"1")", R"("Mass":5.5e24)");
    text = replaced(text, R"("Color":"Red")", R"("Color":4278190335)");
    text = replaced(text, R"("dt":"1")", R"("dt":0.5)");
    text = replaced(text, R"("SecondViewportCentralBody":"-1")", R"("SecondViewportCentralBody":0)");
    text = replaced(text, R"("Camera":[{"d":"1","Phi":"0","Theta":"0"}])",
                    R"("Camera":[{"d":"1","Phi":"0","Theta":"0"},{"d":"x"}])");
    // Extra bytes placed before the opening brace must not stop the parse.
    const Read r = readText("\xEF\xBB\xBF" + text);
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0].text);
    const TCelObjData &a = r.data.CelObjDataList.at(0);
    EXPECT_TRUE(a.aCentralBody);
    EXPECT_TRUE(a.aShowIntermedPos);
    EXPECT_FALSE(r.data.Options.ShowAxes);
    EXPECT_TRUE(r.data.Options.ShowTrails);
    EXPECT_EQ(a.aMass, "5.5e24") << "a JSON number gives its literal text";
    // 4278190335 equals 0xFF0000FF and is taken directly as the colour value.
    EXPECT_EQ(a.aColor, 0xFF0000FFu);
    EXPECT_EQ(r.data.DeltaT, 0.5);
    EXPECT_EQ(r.data.DeltaTConstant, 0.25);
    EXPECT_EQ(r.data.SecondViewportCentralBody, 0);
}

// "Integrator" is written for the fourth-order integrator only: a Standard set-up saves the file it
// always did, and a file without the member (every older one) reads as Standard whatever the record held.
TEST(SimxFile, TheIntegratorRoundTripsAndItsAbsenceMeansStandard)
{
    TempFolder folder;
    // Each scheme is saved and then read into a record preset to the other scheme, so a pass shows
    // that the reader set the field rather than keeping it.
    for (const auto scheme : {IntegratorScheme::Standard, IntegratorScheme::Symplectic4}) {
        TSimulationData original = setupIn(kPoint);
        original.Integrator = scheme;
        ASSERT_TRUE(SaveSimxFile(folder.file("i.simx"), original, kCamera, kPoint));
        const std::string saved = TempFolder::read(folder.file("i.simx"));
        const bool fourthOrder = scheme == IntegratorScheme::Symplectic4;
        // Symplectic4 is written as the last AddInfo member, after OrFracY; Standard leaves no
        // "Integrator" anywhere in the file.
        EXPECT_EQ(saved.find(R"("OrFracY":"0.75","Integrator":"Symplectic4"}])") != std::string::npos, fourthOrder);
        EXPECT_EQ(saved.find("Integrator") != std::string::npos, fourthOrder);
        TSimulationData read;
        read.Empty();
        read.Integrator = fourthOrder ? IntegratorScheme::Standard : IntegratorScheme::Symplectic4;
        CameraSettings camera;
        ASSERT_TRUE(ReadSimxText(saved, "i.simx", camera, read, kPoint));
        EXPECT_EQ(read.Integrator, scheme);
    }
    for (const auto &[text, scheme] : {std::pair{"standard", IntegratorScheme::Standard},
                                       std::pair{"SYMPLECTIC4", IntegratorScheme::Symplectic4}}) {
        const Read r = readText(minimalDocument("", std::string(R"(,"Integrator":")") + text + '"'));
        ASSERT_TRUE(r.ok) << text;
        EXPECT_EQ(r.data.Integrator, scheme) << "any letter case, as the other texts";
    }
}

// A literal as written in the file, the locale to read it under, and the text the body member must
// then hold.
struct LiteralCase {
    const char *literal;
    NumberLocale locale;
    const char *text;
};

class SimxNumberLiteral : public testing::TestWithParam<LiteralCase> {};

// A number written as a JSON number reads as the text it was written with, like a JSON string would;
// only the decimal separator follows the reader's locale.
TEST_P(SimxNumberLiteral, ReadsAsItsLiteralText)
{
    const std::string literal = GetParam().literal;
    std::string text = replaced(minimalDocument(), R"("Mass":"1")", R"("Mass":)" + literal);
    text = replaced(text, R"("PosX":"0")", R"("PosX":)" + literal);
    // VelX gets the same literal as a quoted string, to compare with the unquoted Mass and PosX.
    text = replaced(text, R"("VelX":"0")", R"("VelX":")" + literal + "\"");
    const Read r = readText(text, GetParam().locale);
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_EQ(r.data.CelObjDataList.at(0).aMass, GetParam().text);
    EXPECT_EQ(r.data.CelObjDataList.at(0).aPosx, GetParam().text);
    EXPECT_EQ(r.data.CelObjDataList.at(0).aVelocityx, GetParam().text) << "the same as a string";
}

// The cases include negative zero, 18446744073709551616 (2^64) and 1e400, which no double holds,
// yet the body text keeps them. Only the last case changes its text, turning the point into a
// comma.
INSTANTIATE_TEST_SUITE_P(Cases, SimxNumberLiteral,
                         testing::Values(LiteralCase{"5.98E24", kPoint, "5.98E24"},
                                         LiteralCase{"1.496E8", kPoint, "1.496E8"},
                                         LiteralCase{"100000000.0", kPoint, "100000000.0"},
                                         LiteralCase{"-0.5e-3", kPoint, "-0.5e-3"},
                                         LiteralCase{"12", kPoint, "12"},
                                         LiteralCase{"-0", kPoint, "-0"},
                                         LiteralCase{"18446744073709551616", kPoint, "18446744073709551616"},
                                         LiteralCase{"1e400", kPoint, "1e400"},
                                         LiteralCase{"5.98E24", kComma, "5,98E24"}));

TEST(SimxFile, ANumberLiteralIsSavedAsTheSameText)
{
    // A mass given as a JSON number must be saved back as the quoted text "5.98E24", not
    // reformatted.
    const Read r = readText(replaced(minimalDocument(), R"("Mass":"1")", R"("Mass":5.98E24)"));
    ASSERT_TRUE(r.ok);
    TempFolder folder;
    ASSERT_TRUE(SaveSimxFile(folder.file("l.simx"), r.data, r.camera, kPoint));
    const std::string saved = TempFolder::read(folder.file("l.simx"));
    EXPECT_NE(saved.find(R"("Mass":"5.98E24")"), std::string::npos) << saved;
}

// The second view's body index takes the number forms every other member takes.
TEST(OpenSimxFile, SecondViewBodyTakesEveryNumberForm)
{
    // A second body makes index 1 valid; with one body the index falls back to -1, as a later test
    // shows.
    const std::string twoBodies =
        replaced(minimalDocument(), R"("ShowInterMedPos":false})",
                 R"("ShowInterMedPos":false},{"Name":"B","Mass":"1","Radius":"1","PosX":"9","PosY":"0","PosZ":"0",)"
                 R"("VelX":"0","VelY":"0","VelZ":"0","ImageScale":"1","Color":"Red","CentralBody":false,)"
                 R"("ShowInterMedPos":false})");
    // Quoted with a sign or surrounding spaces, with a zero fraction or an exponent, or as an
    // unquoted JSON number: each form must give 1.
    for (const char *form : {R"("1")", R"("+1")", R"(" 1")", R"("1 ")", R"("1.0")", R"("1e0")", "1", "1.0", "10e-1"}) {
        const Read r = readText(replaced(twoBodies, R"("SecondViewportCentralBody":"-1")",
                                         std::string(R"("SecondViewportCentralBody":)") + form));
        ASSERT_TRUE(r.ok) << form << ": " << (r.messages.empty() ? "" : r.messages[0].text);
        EXPECT_EQ(r.data.SecondViewportCentralBody, 1) << form;
    }
}

TEST(OpenSimxFile, EmptyBodyListAndMissingTimeStepFactor)
{
    // The body object becomes the value of an unknown member "X", which is ignored, so the body
    // list is empty but valid.
    const Read r = readText(replaced(minimalDocument(), R"("CelObjData":[{)", R"("CelObjData":[],"X":[{)"));
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_TRUE(r.data.CelObjDataList.empty());
    EXPECT_EQ(r.data.DeltaTConstant, 42) << "kept without dtConst";
}

TEST(OpenSimxFile, SecondViewBodyThatNamesNoBodyBecomesTheCentreOfMass)
{
    // 1 with only one body, a value below -1, and the largest int all name no body, so each maps
    // to -1.
    for (const char *index : {"1", "-2", "2147483647"}) {
        const Read r = readText(replaced(minimalDocument(), R"("SecondViewportCentralBody":"-1")",
                                         std::string(R"("SecondViewportCentralBody":")") + index + "\""));
        ASSERT_TRUE(r.ok) << index;
        EXPECT_EQ(r.data.SecondViewportCentralBody, -1) << index;
    }
}

// what names the instance through NameFromWhat; text is the whole file; message is the expected
// text after the fixed prefix.
struct FailureCase {
    const char *what;
    std::string text;
    const char *message;  // after "The file s.simx is not a valid simulation file: "
};

class OpenSimxFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OpenSimxFailure, StopsWithOneMessage)
{
    // Every case must fail with exactly one Error message, carrying the prefix that names the
    // file.
    const Read r = readText(GetParam().text);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(r.messages[0].text, std::string("The file s.simx is not a valid simulation file: ") + GetParam().message);
}

// Built once and shared by the failure cases below.
const std::string doc = minimalDocument();
// Malformed JSON, including a truncated text and numbers outside the JSON grammar (01, 1., +1, -,
// -Infinity, 1true), all give the same "not a JSON object" message. Nesting that is too deep has
// its own message. Structural and value errors name the member involved, and an overlong value is
// shortened and ended with "...".
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenSimxFailure,
    testing::Values(
        FailureCase{"empty", "", "its text is not a JSON object."},
        FailureCase{"array", "[]", "its text is not a JSON object."},
        FailureCase{"truncated", doc.substr(0, doc.size() / 2), "its text is not a JSON object."},
        FailureCase{"deep", std::string(100000, '[') + std::string(100000, ']'),
                    "its text nests deeper than any simulation file."},
        FailureCase{"no bodies", replaced(doc, "\"CelObjData\"", "\"Bodies\""),
                    "the member \"CelObjData\" is missing."},
        FailureCase{"bodies object", R"({"CelObjData":{"a":1}})", "the member \"CelObjData\" is not an array."},
        FailureCase{"body number", replaced(doc, R"("CelObjData":[{)", R"("CelObjData":[1,{)"),
                    "an element of \"CelObjData\" is not an object."},
        FailureCase{"name object", replaced(doc, R"("Name":"A")", R"("Name":{})"),
                    "the member \"Name\" is not a text."},
        FailureCase{"mass null", replaced(doc, R"("Mass":"1")", R"("Mass":null)"),
                    "the member \"Mass\" is not a text."},
        FailureCase{"no color", replaced(doc, R"("Color":"Red",)", ""), "the member \"Color\" is missing."},
        FailureCase{"bad color", replaced(doc, R"("Color":"Red")", R"("Color":"Reddish")"),
                    "the value \"Reddish\" of \"Color\" is not a colour."},
        FailureCase{"yes", replaced(doc, R"("CentralBody":false)", R"("CentralBody":"yes")"),
                    "the value \"yes\" of \"CentralBody\" is not true or false."},
        FailureCase{"options empty", replaced(doc, R"("Options":[{)", R"("Options":[],"O":[{)"),
                    "the array \"Options\" is empty."},
        FailureCase{"addinfo string", replaced(doc, R"("AddInfo":[{)", R"("AddInfo":["x",{)"),
                    "the first element of \"AddInfo\" is not an object."},
        FailureCase{"no dt", replaced(doc, R"("dt":"1",)", ""), "the member \"dt\" is missing."},
        FailureCase{"dt huge", replaced(doc, R"("dt":"1")", R"("dt":"1e999")"),
                    "the value \"1e999\" of \"dt\" is not a valid number."},
        FailureCase{"dt literal beyond double", replaced(doc, R"("dt":"1")", R"("dt":1e400)"),
                    "the value \"1e400\" of \"dt\" is not a valid number."},
        FailureCase{"G literal beyond double", replaced(doc, R"("G":"1")", R"("G":-1)" + std::string(400, '0')),
                    "the value \"-100000000000000000000000000000000000000...\" of \"G\" is not a valid number."},
        FailureCase{"leading zero", replaced(doc, R"("dt":"1")", R"("dt":01)"), "its text is not a JSON object."},
        FailureCase{"bare point", replaced(doc, R"("dt":"1")", R"("dt":1.)"), "its text is not a JSON object."},
        FailureCase{"plus sign", replaced(doc, R"("dt":"1")", R"("dt":+1)"), "its text is not a JSON object."},
        FailureCase{"bare minus", replaced(doc, R"("dt":"1")", R"("dt":-)"), "its text is not a JSON object."},
        FailureCase{"infinity", replaced(doc, R"("dt":"1")", R"("dt":-Infinity)"), "its text is not a JSON object."},
        FailureCase{"number glued to word", replaced(doc, R"("dt":"1")", R"("dt":1true)"),
                    "its text is not a JSON object."},
        FailureCase{"index text", replaced(doc, R"("SecondViewportCentralBody":"-1")",
                                           R"("SecondViewportCentralBody":"one")"),
                    "the value \"one\" of \"SecondViewportCentralBody\" is not a whole number."},
        FailureCase{"dt nan", replaced(doc, R"("dt":"1")", R"("dt":"NaN")"),
                    "the value \"NaN\" of \"dt\" is not a valid number."},
        FailureCase{"G spaces inside", replaced(doc, R"("G":"1")", R"("G":"1 0")"),
                    "the value \"1 0\" of \"G\" is not a valid number."},
        FailureCase{"scale single", replaced(doc, R"("ScaleFactor":"1")", R"("ScaleFactor":"-1e39")"),
                    "the value \"-1e39\" of \"ScaleFactor\" is not a number of single precision."},
        FailureCase{"index fraction", replaced(doc, R"("SecondViewportCentralBody":"-1")",
                                               R"("SecondViewportCentralBody":"1.5")"),
                    "the value \"1.5\" of \"SecondViewportCentralBody\" is not a whole number."},
        FailureCase{"index huge", replaced(doc, R"("SecondViewportCentralBody":"-1")",
                                           R"("SecondViewportCentralBody":"99999999999")"),
                    "the value \"99999999999\" of \"SecondViewportCentralBody\" is not a whole number."},
        FailureCase{"long text", replaced(doc, R"("dt":"1")", R"("dt":")" + std::string(100, '7') + "x\""),
                    "the value \"7777777777777777777777777777777777777777...\" of \"dt\" is not a valid number."},
        FailureCase{"unknown integrator", minimalDocument("", R"(,"Integrator":"Euler")"),
                    "the value \"Euler\" of \"Integrator\" is not Standard or Symplectic4."},
        FailureCase{"no camera", replaced(doc, R"(,"Camera":[{"d":"1","Phi":"0","Theta":"0"}])", ""),
                    "the member \"Camera\" is missing."}),
    NameFromWhat());

TEST(OpenSimxFile, KeepsWhatWasReadBeforeAFailure)
{
    // dt fails only after the bodies and vCM.X have been stored, and the record keeps them.
    const Read r = readText(replaced(doc, R"("dt":"1")", R"("dt":"one")"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.data.CelObjDataList.size(), 1u);
    EXPECT_EQ(r.data.VelCMx, "0");
}

TEST(OpenSimxFile, RefusesAMillionBodiesWithoutReadingThem)
{
    std::string text = R"({"CelObjData":[)";
    // One million empty objects: the count check fails before any body member is examined, so no
    // body is stored.
    for (int i = 0; i < 1000000; ++i)
        text += i ? ",{}" : "{}";
    text += "]}";
    const Read r = readText(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.data.CelObjDataList.size(), 0u);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "The file s.simx is not a valid simulation file: it holds 1000000 bodies; at most 1000 can be opened.");
}

TEST(OpenSimxFile, MissingFileIsReported)
{
    TSimulationData data;
    CameraSettings camera;
    RecordingSink sink;
    // OpenSimxFile reports the path exactly as given, not a short file name.
    EXPECT_FALSE(OpenSimxFile("/nonexistent/a.simx", camera, data, kPoint));
    EXPECT_EQ(sink.only(), "The file /nonexistent/a.simx cannot be opened.");
}

} // namespace
