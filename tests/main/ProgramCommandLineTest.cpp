/*
 * Checks ProgramCommandLine::parse against a table of argument lines. Each case gives the
 * arguments after the program name, the Request that parse should return, and the files that
 * files() should report afterwards. The test puts "zentavo" in front as the program name. The
 * cases show that files are collected even when the request is Version or Refused, and that "--"
 * makes the next argument a file.
 */
#include "main/ProgramCommandLine.h"

#include <gtest/gtest.h>

namespace {

using Request = ProgramCommandLine::Request;

struct LineCase {
    const char *name;
    QStringList arguments;  // after the program's name
    Request request;
    QStringList files;
};

void PrintTo(const LineCase &line, std::ostream *out) { *out << line.name; }

const LineCase Lines[] = {
    {"Nothing", {}, Request::Start, {}},
    {"AFile", {"Orbit.simx"}, Request::Start, {"Orbit.simx"}},
    // The window opens the first; the others are there to be ignored, not refused.
    {"TwoFiles", {"a.simx", "b.sim"}, Request::Start, {"a.simx", "b.sim"}},
    {"AFileThatLooksLikeAnOption", {"--", "-odd.simx"}, Request::Start, {"-odd.simx"}},
    {"Version", {"--version"}, Request::Version, {}},
    {"VersionShort", {"-v"}, Request::Version, {}},
    {"VersionBesideAFile", {"Orbit.simx", "--version"}, Request::Version, {"Orbit.simx"}},
    {"Help", {"--help"}, Request::Help, {}},
    {"HelpShort", {"-h"}, Request::Help, {}},
    {"HelpWithQtOptions", {"--help-all"}, Request::HelpWithQtOptions, {}},
    {"UnknownOption", {"--fullscreen"}, Request::Refused, {}},
    {"UnknownOptionBesideAFile", {"Orbit.simx", "-x"}, Request::Refused, {"Orbit.simx"}},
};

} // namespace

class ProgramCommandLineLines : public testing::TestWithParam<LineCase> {};

TEST_P(ProgramCommandLineLines, AsksForWhatTheLineSays)
{
    const LineCase &line = GetParam();
    ProgramCommandLine commandLine;
    EXPECT_EQ(commandLine.parse(QStringList{QStringLiteral("zentavo")} + line.arguments), line.request);
    EXPECT_EQ(commandLine.files(), line.files);
}

// Each case's name becomes its test name, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ProgramCommandLineLines, testing::ValuesIn(Lines),
                         [](const auto &info) { return std::string(info.param.name); });
