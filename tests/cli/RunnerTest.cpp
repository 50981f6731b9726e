/*
 * Runs zentavo-cli end to end and checks what it writes: the run command's CSV readout, the
 * convert command's new files and the render command's pictures. Each test also checks the exit
 * status and the exact error text of each refusal. Most tests read the SunEarth.simx fixture as
 * text, change a value with replaced, write the variant to a TempFolder and run the program on it.
 * The statuses expected here are 0 for a finished run, 1 for a collision, 2 for a refused file,
 * argument or output, and 3 when the numbers grow too large to compute.
 */
#include "tests/cli/CliProcess.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace {

const std::filesystem::path dataFolder = ZENTAVO_TEST_DATA;

std::string sunEarth() { return TempFolder::read((dataFolder / "SunEarth.simx").string()); }

// Replaces only the first occurrence of from. When from is absent, the test fails but the text
// comes back unchanged, so the run still goes ahead and shows what followed.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    return pos == std::string::npos ? text : text.replace(pos, from.size(), to);
}

TEST(ZentavoCliRun, WritesReadoutRowsConsistentWithTheEnergyFormulas)
{
    // One row is written per tick, so 20 ticks must give 20 rows under the header.
    const Outcome o = runCli("run " + quoted((dataFolder / "SunEarth.simx").string()) + " --ticks 20");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const Csv csv = parseCsv(o.out);
    // Columns run per body (speed, acceleration, kinetic energy), then the shared potential and
    // total energies, then one distance for the pair.
    EXPECT_EQ(csv.header, (std::vector<std::string>{"time_s", "Sun_speed_mps", "Sun_acc_mps2", "Sun_kinetic_J",
                                                     "Earth_speed_mps", "Earth_acc_mps2", "Earth_kinetic_J",
                                                     "potential_J", "total_J", "distance_Sun_Earth_km"}));
    ASSERT_EQ(csv.rows.size(), 20u);
    // Masses are single precision in the simulation; G is the file's.
    const double mSun = static_cast<float>(1.989e30), mEarth = static_cast<float>(5.972e24), G = 6.674e-11;
    const double E0 = csv.at(0, "total_J");
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        const double vSun = csv.at(r, "Sun_speed_mps"), vEarth = csv.at(r, "Earth_speed_mps");
        const double KSun = csv.at(r, "Sun_kinetic_J"), KEarth = csv.at(r, "Earth_kinetic_J");
        // Distances are written in km, while G and the energies are SI, hence the factor 1000.
        const double U = csv.at(r, "potential_J"), distanceM = csv.at(r, "distance_Sun_Earth_km") * 1000;
        // Rounding only: each column is one formula over round-tripped doubles.
        EXPECT_NEAR(KSun, 0.5 * mSun * vSun * vSun, 1e-12 * KSun);
        EXPECT_NEAR(KEarth, 0.5 * mEarth * vEarth * vEarth, 1e-12 * KEarth);
        EXPECT_NEAR(U, -G * mSun * mEarth / distanceM, 1e-12 * std::fabs(U));
        EXPECT_NEAR(csv.at(r, "total_J"), KSun + KEarth + U, 1e-12 * std::fabs(U));
        // The centre of mass is at rest, so the momenta balance.
        EXPECT_NEAR(mSun * vSun, mEarth * vEarth, 1e-6 * mEarth * vEarth);
        // The integrator conserves energy far better than this over 20 ticks of a near-circular orbit.
        EXPECT_NEAR(csv.at(r, "total_J"), E0, 1e-6 * std::fabs(E0));
        // The looser 1e-3 tolerance fits the note on the failure message: the acceleration column
        // is compared with this row's distance, although it is the acceleration of the step
        // before.
        EXPECT_NEAR(csv.at(r, "Earth_acc_mps2"), G * mSun / (distanceM * distanceM), 1e-3 * csv.at(r, "Earth_acc_mps2"))
            << "the acceleration of the step before";
        if (r > 0) {
            // Times must strictly increase from row to row.
            EXPECT_GT(csv.at(r, "time_s"), csv.at(r - 1, "time_s"));
        }
    }
}

TEST(ZentavoCliRun, CsvFileEqualsStandardOutputAndCommaFilesRunTheSame)
{
    TempFolder folder;
    const std::string file = (dataFolder / "SunEarth.simx").string();
    // The same three ticks written with --csv must match standard output byte for byte, and leave
    // standard output empty.
    const Outcome toStdout = runCli("run " + quoted(file) + " --ticks 3");
    const Outcome toFile = runCli("run " + quoted(file) + " --ticks 3 --csv " + quoted(folder.file("o.csv")));
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(TempFolder::read(folder.file("o.csv")), toStdout.out);

    std::string comma = sunEarth();
    // Each listed number gets a comma in place of its point. "\"0.5\"" appears twice because
    // replaced rewrites only the first occurrence, so the second entry reaches the second quoted
    // 0.5.
    for (const char *number : {"1.989E30", "5.972E24", "1.496E8", "6.674E-11", "\"0.5\"", "\"0.5\"",
                               "1.57079637050629"}) {
        std::string c = number;
        c[c.find('.')] = ',';
        comma = replaced(comma, number, c);
    }
    TempFolder::write(folder.file("comma.simx"), comma);
    const Outcome fromComma = runCli("run " + quoted(folder.file("comma.simx")) + " --ticks 3");
    ASSERT_EQ(fromComma.status, 0) << fromComma.err;
    // The comma file must give exactly the same readout as the original.
    EXPECT_EQ(fromComma.out, toStdout.out);
}

TEST(ZentavoCliRun, OldFileRunsAsItsConversion)
{
    TempFolder folder;
    const std::string old = (dataFolder / "SunEarth.sim").string();
    // The old file is converted first, so that running the old file and running its conversion can
    // be compared row for row.
    const Outcome converted = runCli("convert " + quoted(old) + " " + quoted(folder.file("new.simx")));
    ASSERT_EQ(converted.status, 0) << converted.err;
    const Outcome fromOld = runCli("run " + quoted(old) + " --ticks 5");
    const Outcome fromNew = runCli("run " + quoted(folder.file("new.simx")) + " --ticks 5");
    ASSERT_EQ(fromOld.status, 0) << fromOld.err;
    EXPECT_EQ(fromOld.out, fromNew.out);
    EXPECT_EQ(parseCsv(fromOld.out).rows.size(), 5u);
    const std::string text = TempFolder::read(folder.file("new.simx"));
    EXPECT_NE(text.find(R"("Name":"Earth","Mass":"5.972E24")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Color":"Red")"), std::string::npos) << "stored blue-green-red 0x000000FF";
}

// An old file stores only some switches; the rest are those a new simulation starts with.
TEST(ZentavoCliConvert, StartsFromTheSwitchesOfANewSimulation)
{
    TempFolder folder;
    const Outcome o = runCli("convert " + quoted((dataFolder / "SunEarth.sim").string()) + " " +
                             quoted(folder.file("new.simx")));
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string text = TempFolder::read(folder.file("new.simx"));
    for (const char *member : {R"("FieldLines":true)", R"("TimeFormatSeconds":true)", R"("Equipots":false)",
                               R"("StartPos":false)", R"("IMPos":false)"})
        EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
}

// The old file's scale and distance texts carry the writing user's separator, read with the reader's.
TEST(ZentavoCliRun, OldFileWrittenUnderACommaRunsUnderACommaLocale)
{
    TempFolder folder;
    std::string old = TempFolder::read((dataFolder / "SunEarth.sim").string());
    // Pins the fixture's bytes so that the write below lands on the point of "1.5E8": offset 4603
    // holds the byte before the text, and 4605 holds the '.'.
    ASSERT_EQ(old.substr(4603, 6), std::string("\x05") + "1.5E8");
    old[4605] = ',';
    TempFolder::write(folder.file("comma.sim"), old);
    const Outcome reference = runCli("run " + quoted((dataFolder / "SunEarth.sim").string()) + " --ticks 3");
    ASSERT_EQ(reference.status, 0) << reference.err;
    // The comma version, read under a comma locale, must give the same readout as the unchanged
    // file under the default locale.
    const Outcome underComma = runCli("run " + quoted(folder.file("comma.sim")) + " --ticks 3", "LC_ALL=de_DE.UTF-8");
    ASSERT_EQ(underComma.status, 0) << underComma.err;
    EXPECT_EQ(underComma.out, reference.out);
    const Outcome converted = runCli("convert " + quoted(folder.file("comma.sim")) + " " +
                                     quoted(folder.file("c.simx")), "LC_ALL=de_DE.UTF-8");
    ASSERT_EQ(converted.status, 0) << converted.err;
    // Converting under the comma locale writes G with a comma as well.
    EXPECT_NE(TempFolder::read(folder.file("c.simx")).find(R"("G":"6,674E-11")"), std::string::npos);
    // Under the C locale the same comma text is refused, with a message that names the scale text.
    EXPECT_EQ(runCli("run " + quoted(folder.file("comma.sim")), "LC_ALL=C").err,
              "Error: The file " + folder.file("comma.sim") +
                  " is not a valid simulation file: the scale \"1,5E8\" is not a valid number.\n")
        << "a comma text is no number under a point locale";
}

// However the output is named, convert never writes over the file it reads.
TEST(ZentavoCliConvert, RefusesToWriteOverItsInput)
{
    TempFolder folder;
    std::filesystem::copy_file(dataFolder / "SunEarth.simx", folder.file("a.simx"));
    std::filesystem::create_symlink("a.simx", folder.file("link.simx"));
    const std::string before = TempFolder::read(folder.file("a.simx"));
    // Three names for the same file: the path itself, the path with a ./ component, and a symbolic
    // link to it. Each must be refused with status 2, the message must name the input, and the
    // input must stay unchanged.
    for (const std::string &output : {folder.file("a.simx"), folder.path().string() + "/./a.simx",
                                      folder.file("link.simx")}) {
        const Outcome o = runCli("convert " + quoted(folder.file("a.simx")) + " " + quoted(output));
        EXPECT_EQ(o.status, 2) << output;
        EXPECT_EQ(o.err, "Error: convert would write over its input file " + folder.file("a.simx") +
                             ". Please choose another name for the new file.\n")
            << output;
        EXPECT_EQ(TempFolder::read(folder.file("a.simx")), before);
    }
}

TEST(ZentavoCliConvert, RefusesAReadOnlyTargetAndWritesThroughALink)
{
    TempFolder folder;
    const std::string old = quoted((dataFolder / "SunEarth.sim").string());
    TempFolder::write(folder.file("ro.simx"), "kept");
    // Leaving only the owner's read permission makes the target write-protected, so convert must
    // refuse it and keep its content.
    std::filesystem::permissions(folder.file("ro.simx"), std::filesystem::perms::owner_read);
    const Outcome refused = runCli("convert " + old + " " + quoted(folder.file("ro.simx")));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Error: The file " + folder.file("ro.simx") +
                               " could not be saved: the file is write-protected.\n");
    EXPECT_EQ(TempFolder::read(folder.file("ro.simx")), "kept");

    TempFolder::write(folder.file("real.simx"), "old");
    std::filesystem::create_symlink("real.simx", folder.file("link.simx"));
    // Converting onto a symbolic link must succeed, put the new content into the linked file and
    // leave the link a link.
    ASSERT_EQ(runCli("convert " + old + " " + quoted(folder.file("link.simx"))).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.simx")));
    // The CelObjData key shows that real.simx now holds a converted simulation rather than its
    // earlier text.
    EXPECT_NE(TempFolder::read(folder.file("real.simx")).find("\"CelObjData\""), std::string::npos);
}

// A step the numbers cannot follow ends the run with a message, not with rows of NaN.
TEST(ZentavoCliRun, StopsWhenTheNumbersCanNoLongerBeComputed)
{
    TempFolder folder;
    // A dt of 1e200 makes the numbers overflow within the first ticks.
    TempFolder::write(folder.file("huge.simx"), replaced(sunEarth(), R"("dt":"0")", R"("dt":"1e200")"));
    const Outcome o = runCli("run " + quoted(folder.file("huge.simx")) + " --ticks 5");
    EXPECT_EQ(o.status, 3);
    EXPECT_EQ(o.err, "Error: The simulation stopped: its positions and velocities grew too large to compute.\n"
                     "Please choose a smaller time interval, or check G, the masses and the distances.\n");
    EXPECT_EQ(o.out.find("nan"), std::string::npos) << o.out;
    // No rows are written before the stop, and render with the same file stops with status 3 as
    // well.
    EXPECT_TRUE(parseCsv(o.out).rows.empty());
    EXPECT_EQ(runCli("render " + quoted(folder.file("huge.simx")) + " --ticks 5 --png " +
                     quoted(folder.file("huge.png"))).status, 3);
}

// One fixture's run: the file, the expected exit status, the number of rows written and the exact
// standard error.
struct FarOffCase {
    const char *file;
    int status;
    size_t rows;
    const char *err;
};

class ZentavoCliFarOff : public testing::TestWithParam<FarOffCase> {};

// Positions past 1e154 m square beyond the double range, though they and the distances are finite: no
// number written is ever inf or nan; one that cannot be represented stops the run with the message.
TEST_P(ZentavoCliFarOff, WritesOnlyFiniteNumbersOrStopsWithTheMessage)
{
    const Outcome o = runCli("run " + quoted((dataFolder / GetParam().file).string()) + " --ticks 14");
    EXPECT_EQ(o.status, GetParam().status);
    EXPECT_EQ(o.err, GetParam().err);
    const Csv csv = parseCsv(o.out);
    ASSERT_EQ(csv.rows.size(), GetParam().rows);
    for (size_t r = 0; r < csv.rows.size(); ++r)
        for (const std::string &column : csv.header)
            EXPECT_TRUE(std::isfinite(csv.at(r, column))) << column << " in row " << r;
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        // Both move apart at 1 km/s (RunawayPair) or 20000 km/s (FarApart) from where they started.
        const double speedKms = csv.at(r, csv.header[1]) * 2 / 1000;
        const double distance = csv.at(r, csv.header.back());
        // The last column is the pair's distance, which must equal that speed times the elapsed
        // time to one part in a million.
        EXPECT_NEAR(distance, speedKms * csv.at(r, "time_s"), 1e-6 * distance) << "row " << r;
    }
}

const char *const kStopMessage = "Error: The simulation stopped: its positions and velocities grew too large to compute.\n"
                                 "Please choose a smaller time interval, or check G, the masses and the distances.\n";

// Test names come from the file names without their extension, for example RunawayPair.
// RunawayPair runs all 14 ticks, FarApart stops with status 3 after 11 rows, and HugeG is refused
// with status 2 before any row.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ZentavoCliFarOff,
    testing::Values(FarOffCase{"RunawayPair.simx", 0, 14, ""}, FarOffCase{"FarApart.simx", 3, 11, kStopMessage},
                    FarOffCase{"HugeG.simx", 2, 0,
                               "Error: The distances, speeds or energies of these bodies are too large to compute.\n"
                               "Please check G, the masses and the distances.\n"}),
    [](const auto &info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

TEST(ZentavoCliRun, HonoursTheVariableTimeStep)
{
    TempFolder folder;
    // An eccentric orbit: the closest pair's distance, and with it the step, changes from tick to tick.
    std::string eccentric = replaced(sunEarth(), R"("VelY":"29780")", R"("VelY":"15000")");
    TempFolder::write(folder.file("fixed.simx"), eccentric);
    TempFolder::write(folder.file("var.simx"), replaced(eccentric, R"("VarDt":false)", R"("VarDt":true)"));
    // The time between row r and the next one.
    auto spacing = [](const Csv &csv, size_t r) { return csv.at(r + 1, "time_s") - csv.at(r, "time_s"); };
    const Csv fixed = parseCsv(runCli("run " + quoted(folder.file("fixed.simx")) + " --ticks 30").out);
    const Csv variable = parseCsv(runCli("run " + quoted(folder.file("var.simx")) + " --ticks 30").out);
    ASSERT_EQ(fixed.rows.size(), 30u);
    ASSERT_EQ(variable.rows.size(), 30u);
    // With a fixed step, the gap between rows 28 and 29 equals the first gap to one part in 1e9.
    // With the variable step, it must be at least half a percent shorter.
    EXPECT_NEAR(spacing(fixed, 28), spacing(fixed, 0), 1e-9 * spacing(fixed, 0));
    EXPECT_LT(spacing(variable, 28), 0.995 * spacing(variable, 0)) << "the step shrinks as Earth falls inwards";
}

// After --reverse-at K every tick undoes one before it: with the fourth-order integrator the row of tick
// K + j is the row of tick K - j, here on an eccentric orbit whose variable step changes every tick.
TEST(ZentavoCliRun, ReverseAtRetracesTheTicksBeforeIt)
{
    TempFolder folder;
    std::string eccentric = replaced(sunEarth(), R"("VelY":"29780")", R"("VelY":"15000")");
    eccentric = replaced(eccentric, R"("VarDt":false)", R"("VarDt":true)");
    // The integrator member is added right after OrFracY, a value the fixture contains, so the
    // file stays a valid object.
    eccentric = replaced(eccentric, R"("OrFracY":"0.5")", R"("OrFracY":"0.5","Integrator":"Symplectic4")");
    TempFolder::write(folder.file("e.simx"), eccentric);
    const int k = 40;
    // 2K ticks: K forward, then K after the reversal.
    const Outcome o = runCli("run " + quoted(folder.file("e.simx")) + " --ticks " + std::to_string(2 * k) +
                             " --reverse-at " + std::to_string(k));
    ASSERT_EQ(o.status, 0) << o.err;
    const Csv csv = parseCsv(o.out);
    ASSERT_EQ(csv.rows.size(), size_t(2 * k));
    const size_t tickK = k - 1;  // rows are written after each tick, the first after tick 1
    // The orbit must have fallen at least half a percent by tick K, so the mirrored rows cannot
    // match merely because nothing changed.
    EXPECT_LT(csv.at(tickK, "distance_Sun_Earth_km"), 0.995 * csv.at(0, "distance_Sun_Earth_km")) << "it fell inwards";
    // j runs up to K - 1, so tickK - j reaches row 0, the row of tick 1, and the comparison covers
    // every tick before the reversal.
    for (size_t j = 1; j < size_t(k); ++j)
        for (const char *column : {"distance_Sun_Earth_km", "Earth_speed_mps", "Earth_acc_mps2", "total_J"})
            EXPECT_NEAR(csv.at(tickK + j, column), csv.at(tickK - j, column), 1e-9 * std::fabs(csv.at(tickK - j, column)))
                << column << ", " << j << " ticks either side";
    EXPECT_GT(csv.at(2 * k - 1, "time_s"), csv.at(tickK, "time_s")) << "the simulated time goes on counting";
}

TEST(ZentavoCliRun, CollisionEndsAfterTheRowOfItsTick)
{
    TempFolder folder;
    // With no sideways speed and a start 2e6 km from the Sun, Earth falls straight in.
    std::string falling = replaced(sunEarth(), R"("VelY":"29780")", R"("VelY":"0")");
    falling = replaced(falling, R"("PosX":"1.496E8")", R"("PosX":"2E6")");
    TempFolder::write(folder.file("fall.simx"), falling);
    // The tick limit is far beyond the fall, so only the collision can end the run, with status 1
    // and fewer rows than ticks.
    const Outcome o = runCli("run " + quoted(folder.file("fall.simx")) + " --ticks 100000");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "Sun and Earth have collided! Simulation stopped.\n");
    const Csv csv = parseCsv(o.out);
    ASSERT_FALSE(csv.rows.empty());
    EXPECT_LT(csv.rows.size(), 100000u);
    // The last row written is the collision's tick, whose distance is already under 696000 + 6371
    // km.
    EXPECT_LT(csv.at(csv.rows.size() - 1, "distance_Sun_Earth_km"), 696000 + 6371);
}

TEST(ZentavoCliRun, QuotesNamesThatWouldBreakTheColumns)
{
    TempFolder folder;
    // The new name holds a comma and quotes, escaped in the file's JSON.
    TempFolder::write(folder.file("q.simx"), replaced(sunEarth(), R"("Name":"Sun")", R"("Name":"Sun, \"Sol\"")"));
    const Outcome o = runCli("run " + quoted(folder.file("q.simx")) + " --ticks 1");
    ASSERT_EQ(o.status, 0) << o.err;
    // The header is compared as text. Each name holding a comma or quote is wrapped in quotes with
    // its inner quotes doubled, and the same applies inside the distance column's name.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')),
              R"(time_s,"Sun, ""Sol""_speed_mps","Sun, ""Sol""_acc_mps2","Sun, ""Sol""_kinetic_J",)"
              R"(Earth_speed_mps,Earth_acc_mps2,Earth_kinetic_J,potential_J,total_J,"distance_Sun, ""Sol""_Earth_km")");
}

// One refused file: a test name, the fixture text to replace, its replacement, and the exact
// message, where BAD marks the file's path.
struct RefusalCase {
    const char *what;
    const char *from;
    const char *to;
    const char *message;
};

class ZentavoCliRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ZentavoCliRefusal, ExitsWithTwoAndTheProgramsMessage)
{
    TempFolder folder;
    TempFolder::write(folder.file("bad.simx"), replaced(sunEarth(), GetParam().from, GetParam().to));
    const Outcome o = runCli("run " + quoted(folder.file("bad.simx")));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    std::string message = GetParam().message;
    // The path of the temporary file is known only at run time, so it is put where the message
    // says BAD.
    if (const auto pos = message.find("BAD"); pos != std::string::npos)
        message.replace(pos, 3, folder.file("bad.simx"));
    EXPECT_EQ(o.err, message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZentavoCliRefusal,
    testing::Values(
        RefusalCase{"zero_mass", R"("Mass":"5.972E24")", R"("Mass":"0")",
                    "Error: Mass of Earth must be greater than zero.\n"},
        RefusalCase{"blank_name", R"("Name":"Sun")", R"("Name":" ")", "The 1. body needs a name.\n"},
        RefusalCase{"duplicate", R"("Name":"Sun")", R"("Name":"Earth")",
                    "Error: Duplicate name: Earth. Please change.\n"},
        RefusalCase{"overlap", R"("PosX":"1.496E8")", R"("PosX":"1000")",
                    "Error: Sun and Earth are too close.\nIncrease distance or decrease radius.\n"},
        RefusalCase{"bad_drift", R"("vCM.X":"0")", R"("vCM.X":"fast")",
                    "Error: vx of the center of mass is not a valid number.\n"},
        RefusalCase{"negative_step", R"("dt":"0")", R"("dt":"-5")",
                    "Error: The time interval dt must be greater than zero.\n"},
        RefusalCase{"negative_step_constant", R"("dtConst":"0")", R"("dtConst":"-2.5")",
                    "Error: The time interval constant dtConst must be greater than zero.\n"},
        RefusalCase{"unknown_integrator", R"("OrFracY":"0.5")", R"("OrFracY":"0.5","Integrator":"RK4")",
                    "Error: The file BAD is not a valid simulation file: the value \"RK4\" of \"Integrator\" is "
                    "not Standard or Symplectic4.\n"},
        RefusalCase{"bad_file", R"("dt":"0")", R"("dt":"zero")",
                    "Error: The file BAD is not a valid simulation file: the value \"zero\" of \"dt\" is not a valid "
                    "number.\n"}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(ZentavoCli, RefusesBadArguments)
{
    const std::string file = quoted((dataFolder / "SunEarth.simx").string());
    // Each command line must be refused. The cases are: no file, a non-number, missing or negative
    // option value, an extra argument, an unknown or empty command, a file that is not there, and
    // convert with one path.
    for (const std::string &arguments : {std::string("run"), "run " + file + " --ticks x", "run " + file + " --ticks",
                                         "run " + file + " --reverse-at -1", "run " + file + " --reverse-at",
                                         "run " + file + " extra", std::string("fly"), std::string(""),
                                         std::string("run missing.SIMX"), std::string("convert only-one.sim")}) {
        const Outcome o = runCli(arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        EXPECT_NE(o.err, "") << arguments;
        EXPECT_EQ(o.out, "") << arguments;
    }
    // This case must give exactly this message.
    EXPECT_EQ(runCli("run missing.SIMX").err, "Error: Wrong file format.\n");
}

TEST(ZentavoCliRender, WhiteLeavesOutTheStarPictureOfTheFile)
{
    TempFolder folder;
    const std::string file = folder.file("stars.simx");
    TempFolder::write(file, replaced(sunEarth(), R"("StarBKG":false)", R"("StarBKG":true)"));
    const auto render = [&](const std::string &png, const std::string &switches) {
        // Zero ticks render the starting positions at 200 by 150 pixels.
        EXPECT_EQ(runCli("render " + quoted(file) + " --ticks 0 --size 200x150 --png " + quoted(png) + switches).status, 0);
        return QImage(QString::fromStdString(png));
    };
    // The bodies stay near the middle; the top-left corner is sky.
    const auto skyIsWhite = [](const QImage &picture) {
        // QImage::pixel returns ARGB, so 0xFFFFFFFF is opaque white; every pixel of the 30 by 30
        // corner must be white.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (picture.pixel(x, y) != 0xFFFFFFFF)
                    return false;
        return true;
    };
    const QImage white = render(folder.file("white.png"), " --white");
    ASSERT_FALSE(white.isNull());
    EXPECT_TRUE(skyIsWhite(white));
    // Without --white, the same file's star background leaves some corner pixel not white.
    EXPECT_FALSE(skyIsWhite(render(folder.file("stars.png"), ""))) << "the file shows stars without --white";
    // The help text must mention the --white switch.
    EXPECT_NE(runCli("--help").out.find("--white paints a plain white"), std::string::npos);
}

// The graphs come on request even when the file switches them off.
TEST(ZentavoCliRender, SavesTheGraphsAtTheViewsSize)
{
    TempFolder folder;
    const Outcome o = runCli("render " + quoted((dataFolder / "SunEarth.simx").string()) + " --ticks 20 --size 640x480" +
                             " --png " + quoted(folder.file("view.png")) + " --graphs " + quoted(folder.file("g.png")));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(QImage(QString::fromStdString(folder.file("g.png"))).size(), QSize(640, 480));
}

TEST(ZentavoCliRender, RefusesGraphsForMoreThanThreeBodies)
{
    TempFolder folder;
    std::string fourBodies = sunEarth();
    // Earth's object is cut from its opening text up to the first closing brace after it.
    const auto earth = fourBodies.find(R"({"Name":"Earth")");
    const std::string earthObject = fourBodies.substr(earth, fourBodies.find('}', earth) + 1 - earth);
    std::string extra;
    const std::pair<const char *, const char *> others[] = {{"Mars", R"("PosX":"2.2E8")"}, {"Venus", R"("PosX":"1.1E8")"}};
    for (const auto &[name, position] : others)
        extra += "," + replaced(replaced(earthObject, "Earth", name), R"("PosX":"1.496E8")", position);
    // The copies are inserted right after Earth's object, giving four bodies.
    fourBodies.insert(earth + earthObject.size(), extra);
    TempFolder::write(folder.file("four.simx"), fourBodies);
    const Outcome o = runCli("render " + quoted(folder.file("four.simx")) + " --png " + quoted(folder.file("v.png")) +
                             " --graphs " + quoted(folder.file("g.png")));
    EXPECT_EQ(o.status, 2);
    // Qt may add its own notes about the environment.
    EXPECT_NE(o.err.find("Error: --graphs needs a simulation of at most 3 bodies; this one has 4.\n"), std::string::npos)
        << o.err;
    // A refused render writes no graphs file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("g.png")));
}

TEST(ZentavoCli, HelpNamesEveryCommand)
{
    const Outcome o = runCli("--help");
    EXPECT_EQ(o.status, 0);
    // Each command's usage line must appear in the help text as written.
    for (const char *usage : {"run FILE [--ticks N] [--reverse-at K] [--csv OUT]", "convert OLD.sim NEW.simx",
                              "render FILE [--ticks N] [--size WxH] [--angle DEG] [--png OUT]"})
        EXPECT_NE(o.out.find(usage), std::string::npos) << usage;
}

} // namespace
