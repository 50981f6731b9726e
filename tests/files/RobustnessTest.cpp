/*
 * These tests check how the simulation readers handle hostile and renamed files, and how the
 * atomic writer handles failure, permissions and symbolic links. Each case builds fresh simulation
 * data and camera settings, and creates a RecordingSink in the same scope. The test then reads the
 * reported messages from that sink, through its message list or through only(). Writes go into a
 * TempFolder. After each write, the tests count the folder's entries to prove that no temporary
 * file was left beside the target.
 */
#include "files/AtomicFile.h"
#include "files/OpenSaveJSON.h"
#include "files/SimulationFile.h"

#include "tests/core/RecordingSink.h"
#include "tests/files/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Root of the test data: every input file below is resolved against it.
const std::filesystem::path dataFolder = ZENTAVO_TEST_DATA;

TEST(HostileFiles, EachIsRefusedWithOneMessageUnderBothSeparators)
{
    const auto folder = dataFolder / "hostile";
    // An absent folder would let the loop run zero times and pass, so the test stops here instead.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        // Each file is read once per decimal separator, so a refusal must not depend on which
        // separator the reader expects.
        for (NumberLocale locale : {NumberLocale::point(), NumberLocale::comma()}) {
            TSimulationData data;
            // Starts from emptied data, so the bound on objects at the end counts only what the
            // refused file left behind.
            data.Empty();
            CameraSettings camera;
            RecordingSink sink;
            EXPECT_FALSE(OpenSimulationFile(entry.path().string(), data, camera, locale)) << entry.path();
            // ASSERT rather than EXPECT, so messages[0] below is read only when exactly one
            // message exists.
            ASSERT_EQ(sink.messages.size(), 1u) << entry.path();
            EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
            // A refused file may still leave some objects in the data, but never more than ten.
            EXPECT_LE(data.CelObjDataList.size(), 10u);
        }
    }
    // Guards against a folder with only a few files passing as if every hostile case had been
    // covered.
    EXPECT_GE(files, 30);
}

TEST(OpenSimulationFile, ChoosesTheReaderByTheExactExtension)
{
    for (const char *name : {"SunEarth.simx", "SunEarth.sim"}) {
        TSimulationData data;
        data.Empty();
        CameraSettings camera;
        RecordingSink sink;
        EXPECT_TRUE(OpenSimulationFile((dataFolder / name).string(), data, camera, NumberLocale::point())) << name;
        EXPECT_EQ(data.CelObjDataList.size(), 2u);
        EXPECT_EQ(data.CelObjDataList[1].aName, "Earth");
    }
    TempFolder folder;
    // Same bytes, but with an upper-case extension: the default reader choice matches the
    // extension's exact case, so this copy is refused as a wrong format.
    std::filesystem::copy_file(dataFolder / "SunEarth.simx", folder.file("SunEarth.SIMX"));
    TSimulationData data;
    CameraSettings camera;
    RecordingSink sink;
    EXPECT_FALSE(OpenSimulationFile(folder.file("SunEarth.SIMX"), data, camera, NumberLocale::point()));
    EXPECT_EQ(sink.only(), "Wrong file format.");
}

// The command line: ".sim" in any letter case takes the older reader, every other name the .simx reader.
TEST(OpenSimulationFile, TheCommandLineReadsAnyNameButSimAsSimx)
{
    // Pairs of source file and copied name. Under SimxUnlessSim, an upper-case .SIMX, a .json name
    // and a name with no extension all take the .simx reader, while .sim and .SIM take the older
    // one.
    const std::pair<const char *, const char *> copies[] = {
        {"SunEarth.simx", "EarthYear.SIMX"}, {"SunEarth.simx", "EarthYear.json"}, {"SunEarth.simx", "EarthYear"},
        {"SunEarth.sim", "Old.sim"},         {"SunEarth.sim", "Old.SIM"},
    };
    TempFolder folder;
    for (const auto &[source, name] : copies) {
        std::filesystem::copy_file(dataFolder / source, folder.file(name));
        TSimulationData data;
        data.Empty();
        CameraSettings camera;
        RecordingSink sink;
        EXPECT_TRUE(OpenSimulationFile(folder.file(name), data, camera, NumberLocale::point(),
                                       ReaderChoice::SimxUnlessSim))
            << name << ": " << sink.only();
        EXPECT_EQ(data.CelObjDataList.size(), 2u) << name;
    }
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingBeside)
{
    TempFolder folder;
    const std::string file = folder.file("a.simx");
    TempFolder::write(file, "old");
    // The target gets owner-only read and write, so the check below can tell whether replacing the
    // file kept those permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(WriteFileAtomically(file, "new contents"), "");
    EXPECT_EQ(TempFolder::read(file), "new contents");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "a replaced file keeps its permissions";
    // Exactly one entry: the target itself, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(WriteFileAtomically, FailureLeavesTheOldFileUnchanged)
{
    TempFolder folder;
    const std::string file = folder.file("a.simx");
    TempFolder::write(file, "old");
    // A file size limit makes the write fail as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // The current limit is saved so it can be restored right after the one limited write.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 1000 bytes is less than the 5000 written below, so the write fails partway through.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure = WriteFileAtomically(file, std::string(5000, 'x'));
    // The limit is restored before any assertion, so later file writes in the same process are not
    // cut short. The ASSERT above returns early only when setrlimit failed, in which case the
    // limit was never changed.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_NE(failure.find("cannot write"), std::string::npos) << failure;
    EXPECT_EQ(TempFolder::read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "temporary file removed";

    // A directory takes the target's name: the write must fail and leave the directory's contents
    // untouched.
    std::filesystem::create_directory(folder.file("folder.simx"));
    TempFolder::write(folder.file("folder.simx/inside"), "kept");
    EXPECT_NE(WriteFileAtomically(folder.file("folder.simx"), "x"), "");
    EXPECT_EQ(TempFolder::read(folder.file("folder.simx/inside")), "kept");
}

namespace fs = std::filesystem;

// Read bits for owner and group, and no write bit for anyone.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read;

TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWriteAndLeavesItUnchanged)
{
    TempFolder folder;
    const std::string file = folder.file("a.simx");
    TempFolder::write(file, "old");
    fs::permissions(file, kReadOnly);
    // The writer returns this exact reason and touches neither the file, its permissions nor the
    // folder.
    EXPECT_EQ(WriteFileAtomically(file, "new"), "the file is write-protected");
    EXPECT_EQ(TempFolder::read(file), "old");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, kReadOnly);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no temporary file left";

    TSimulationData data;
    data.Empty();
    RecordingSink sink;
    // SaveSimxFile reports the writer's reason through the sink, wrapped as "The file <path> could
    // not be saved: <reason>."
    EXPECT_FALSE(SaveSimxFile(file, data, CameraSettings{}, NumberLocale::point()));
    EXPECT_EQ(sink.only(), "The file " + file + " could not be saved: the file is write-protected.");
    EXPECT_EQ(TempFolder::read(file), "old");
}

// One symbolic-link scenario: the links to create in order, the name the save is given, and the
// file expected to receive the bytes.
struct LinkCase {
    const char *what;
    std::vector<std::pair<const char *, const char *>> links;  // link name -> what it points to, in order
    const char *saved;   // the name the save is given
    const char *target;  // the file that must receive the bytes
};

class WriteThroughLink : public testing::TestWithParam<LinkCase> {};

// A link is the user's way to keep a file elsewhere: the save goes to the file it points to, with that
// file's permissions, and the link stays a link.
TEST_P(WriteThroughLink, WritesTheTargetAndKeepsTheLink)
{
    TempFolder folder;
    fs::create_directory(folder.file("elsewhere"));
    TempFolder::write(folder.file("elsewhere/real.simx"), "old");
    fs::permissions(folder.file("elsewhere/real.simx"), fs::perms::owner_read | fs::perms::owner_write);
    for (const auto &[name, pointsTo] : GetParam().links) {
        // A target starting with "ABS/" loses those four characters and becomes an absolute path
        // inside the temp folder. Any other target stays relative and resolves from the link's own
        // folder.
        const std::string to = std::string(pointsTo).starts_with("ABS/") ? folder.file(pointsTo + 4) : pointsTo;
        fs::create_symlink(to, folder.file(name));
    }
    // ASSERT, so the reads below run only after a successful write.
    ASSERT_EQ(WriteFileAtomically(folder.file(GetParam().saved), "new"), "");
    EXPECT_EQ(TempFolder::read(folder.file(GetParam().target)), "new");
    EXPECT_EQ(fs::status(folder.file("elsewhere/real.simx")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (const auto &[name, pointsTo] : GetParam().links)
        EXPECT_TRUE(fs::is_symlink(folder.file(name))) << name;
    // Searches the whole tree, the "elsewhere" folder included, for any name starting with a dot,
    // which is how the test identifies a leftover temporary file.
    for (const auto &entry : fs::recursive_directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "temporary file left: " << entry.path();
}

// "chain" resolves l2 to l1 to real. "from_inside_a_folder" resolves its relative target from the
// link's folder. "dangling" points at a file that does not exist yet, so the save creates it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteThroughLink,
    testing::Values(LinkCase{"relative", {{"l.simx", "elsewhere/real.simx"}}, "l.simx", "elsewhere/real.simx"},
                    LinkCase{"absolute", {{"l.simx", "ABS/elsewhere/real.simx"}}, "l.simx", "elsewhere/real.simx"},
                    LinkCase{"chain", {{"l1.simx", "elsewhere/real.simx"}, {"l2.simx", "l1.simx"}}, "l2.simx",
                             "elsewhere/real.simx"},
                    LinkCase{"from_inside_a_folder", {{"elsewhere/l.simx", "../elsewhere/real.simx"}},
                             "elsewhere/l.simx", "elsewhere/real.simx"},
                    LinkCase{"dangling", {{"l.simx", "elsewhere/new.simx"}}, "l.simx", "elsewhere/new.simx"}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(WriteFileAtomically, RefusesAReadOnlyFileBehindALinkAndALoopOfLinks)
{
    TempFolder folder;
    TempFolder::write(folder.file("real.simx"), "old");
    fs::permissions(folder.file("real.simx"), kReadOnly);
    fs::create_symlink("real.simx", folder.file("l.simx"));
    // Write protection is judged on the file the link reaches, not on the link itself.
    EXPECT_EQ(WriteFileAtomically(folder.file("l.simx"), "new"), "the file is write-protected");
    EXPECT_EQ(TempFolder::read(folder.file("real.simx")), "old");
    EXPECT_TRUE(fs::is_symlink(folder.file("l.simx")));

    // a.simx and b.simx point at each other, so resolution cannot end: the write must fail and
    // leave both links in place.
    fs::create_symlink("b.simx", folder.file("a.simx"));
    fs::create_symlink("a.simx", folder.file("b.simx"));
    EXPECT_NE(WriteFileAtomically(folder.file("a.simx"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(folder.file("a.simx")));
    EXPECT_TRUE(fs::is_symlink(folder.file("b.simx")));
}

TEST(SaveSimxFile, ReportsAFolderThatIsGone)
{
    TSimulationData data;
    data.Empty();
    RecordingSink sink;
    // The folder does not exist, and the message carries the system's own error text after "cannot
    // create a file in the folder".
    EXPECT_FALSE(SaveSimxFile("/nonexistent/folder/a.simx", data, CameraSettings{}, NumberLocale::point()));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(sink.messages[0].text, "The file /nonexistent/folder/a.simx could not be saved: cannot create a file "
                                     "in the folder: No such file or directory.");
}

} // namespace
