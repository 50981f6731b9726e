#include "AppFixture.h"

#include "app/files/FileCommands.h"
#include "app/services/UserFolders.h"
#include "../files/TempFolder.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <utility>

namespace {

using coretest::bodyRow;

const QString kData = QStringLiteral(ZENTAVO_TEST_DATA_DIR);

class FileCommandsTest : public AppStateTest {
protected:
    QString copyOfData(const QString &name, const QString &as)
    {
        const QString target = QString::fromStdString(folder.path().string()) + QLatin1Char('/') + as;
        QFile::copy(kData + QLatin1Char('/') + name, target);
        return target;
    }
    QString open(const QString &path)
    {
        OpenedFile file = ReadSimulation(state, path, ReaderChoice::ExactExtension);
        if (!file.read)
            return {};
        controls = TakeOpenedFile(state, std::move(file), BackgroundChoice::DrawNew);
        return CaptionFor(path);
    }

    TempFolder folder;
    const UserFolders folders{QString::fromStdString(folder.path().string()), QString::fromStdString(folder.path().string())};
    SetupControls controls;
};

TEST_F(FileCommandsTest, NewLeavesAnEmptySetUpWithTheNewSwitches)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    state.PeriodicPositionFlags[3] = false;
    const SetupControls shown = NewSimulation(state);
    EXPECT_FALSE(state.SimulationPrepared);
    EXPECT_TRUE(state.VarDtHintPending);
    EXPECT_TRUE(state.PeriodicPositionFlags[3]);
    EXPECT_TRUE(state.collection().AllCelObj.empty());
    EXPECT_TRUE(state.MainViewport.BodyImages.empty());
    EXPECT_TRUE(state.SimulationData.CelObjDataList.empty());
    EXPECT_EQ(state.Camera.d, 0.0f);
    EXPECT_TRUE(shown.checks.ShowTime && shown.checks.ShowTrails && shown.checks.TimeFormatSeconds);
    EXPECT_FALSE(shown.checks.ShowDistance || shown.checks.VarDt || shown.checks.ShowAxes);
    EXPECT_TRUE(state.collection().Options.ShowTrails);
    EXPECT_EQ(state.SimulationData.Options, state.collection().Options);
}

// A saved file's step constant (4.48E8 s per m^1.5 after a long run) gave the new bodies a step of centuries.
TEST_F(FileCommandsTest, NewComputesTheStepAndTheIntervalAfreshForTheNewBodies)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    const double freshStep = state.collection().DeltaT;
    const float freshInterval = state.collection().InterMedPosInterval;
    state.SimulationData.DeltaTConstant = 4.48e8;
    state.SimulationData.InterMedPosInterval = 6.6e11f;
    NewSimulation(state);
    EXPECT_EQ(state.SimulationData.DeltaTConstant, 0.0);
    EXPECT_EQ(state.SimulationData.InterMedPosInterval, 0.0f);
    ASSERT_TRUE(prepare(sunAndEarth()));
    EXPECT_EQ(state.collection().DeltaT, freshStep);
    EXPECT_EQ(state.collection().InterMedPosInterval, freshInterval);
}

TEST_F(FileCommandsTest, OpensByExactExtensionAndRefusesCapitals)
{
    EXPECT_EQ(open(copyOfData(QStringLiteral("SunEarth.simx"), QStringLiteral("TwoBodies.simx"))),
              QStringLiteral("Zentavo - TwoBodies"));
    EXPECT_EQ(state.SimulationData.CelObjDataList.size(), 2u);
    EXPECT_EQ(open(copyOfData(QStringLiteral("SunEarth.sim"), QStringLiteral("Old.sim"))), QStringLiteral("Zentavo - Old"));
    EXPECT_EQ(controls.centralBodyChoices.size(), 3u);

    EXPECT_TRUE(open(copyOfData(QStringLiteral("SunEarth.simx"), QStringLiteral("TwoBodies.SIMX"))).isEmpty());
    EXPECT_EQ(sink.only(), "Wrong file format.");
}

// Nothing is reset before the file is read: a damaged file or a refused name leave the prepared set-up.
TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesTheSetUpAsItWas)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    state.SimulationData.DeltaT = 42.0;
    const QString damaged = QString::fromStdString(folder.path().string()) + QStringLiteral("/Damaged.simx");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"CelObjData":[{"Name":"Sun","Mass":)");
    file.close();
    for (const QString &path : {damaged, copyOfData(QStringLiteral("SunEarth.simx"), QStringLiteral("Wrong.txt"))}) {
        EXPECT_FALSE(ReadSimulation(state, path, ReaderChoice::ExactExtension).read);
        EXPECT_TRUE(state.SimulationPrepared);
        EXPECT_EQ(state.collection().AllCelObj.size(), 2u);
        EXPECT_EQ(state.SimulationData.DeltaT, 42.0);
    }
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(FileCommandsTest, FourBodiesLeaveGraphsOffAndALostCentralBodyFallsBackToTheCentreOfMass)
{
    state.SimulationData.CelObjDataList = {bodyRow("A", 1e24, 1, {1e5, 0, 0}), bodyRow("B", 1e24, 1, {2e5, 0, 0}),
                                           bodyRow("C", 1e24, 1, {3e5, 0, 0}), bodyRow("D", 1e24, 1, {4e5, 0, 0})};
    state.SimulationData.Options.ShowGraph = true;
    state.SimulationData.SecondViewportCentralBody = 7;
    SetupControls shown = ControlsFromSetup(state);
    EXPECT_FALSE(shown.graphsEnabled);
    EXPECT_FALSE(shown.checks.ShowGraph);
    EXPECT_EQ(shown.centralBodyIndex, 0);
    state.SimulationData.SecondViewportCentralBody = 1;
    EXPECT_EQ(ControlsFromSetup(state).centralBodyIndex, 2);
    state.SimulationData.SecondViewportCentralBody = -1;
    EXPECT_EQ(ControlsFromSetup(state).centralBodyIndex, 0);
}

// The file's choice shows in the box, and what the box says is what the next OK runs and saves.
TEST_F(FileCommandsTest, TurningWithThePrimaryGoesFromTheFileToTheBoxAndFromTheBoxToTheRun)
{
    state.SimulationData.CelObjDataList = sunAndEarth();
    state.SimulationData.SecondViewportTurning = true;
    SetupControls shown = ControlsFromSetup(state);
    EXPECT_TRUE(shown.turnWithPrimary);
    ASSERT_TRUE(prepare(sunAndEarth(), shown));
    EXPECT_TRUE(state.collection().SecondViewportTurning);
    shown.turnWithPrimary = false;
    ASSERT_TRUE(prepare(sunAndEarth(), shown));
    EXPECT_FALSE(state.collection().SecondViewportTurning);
}

TEST_F(FileCommandsTest, AFilesCameraAngleBeyondTheAngleBoxShowsAsItsNearestEnd)
{
    for (const auto &[phi, degrees] : {std::pair{0.7853982f, 45}, {1e30f, 90}, {2.0f, 90}, {-3.0f, 0}, {NAN, 0}}) {
        state.Camera.setAngle(phi);
        EXPECT_EQ(ControlsFromSetup(state).angleDegrees, degrees) << phi;
    }
}

// A file's 1e30 rad showed 90 degrees in the box while the view was drawn at the raw angle.
TEST_F(FileCommandsTest, AFilesCameraAngleBeyondTheAngleBoxIsTheAngleTheViewTakes)
{
    QFile source(kData + QStringLiteral("/HugeG.simx"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    for (const auto &[phi, expected] : {std::pair{"1E30", float(M_PI / 2)}, {"2", float(M_PI / 2)}, {"-3", 0.0f}, {"0.5", 0.5f}}) {
        QByteArray changed = original;
        changed.replace(R"("Phi":"0")", QByteArray(R"("Phi":")") + phi + '"');
        const QString path = QString::fromStdString(folder.file("Angle.simx"));
        TempFolder::write(folder.file("Angle.simx"), changed.toStdString());
        ASSERT_FALSE(open(path).isEmpty()) << phi;
        EXPECT_EQ(state.Camera.Phi, expected) << phi;
        EXPECT_EQ(controls.angleDegrees, int(std::nearbyint(expected * 180 / M_PI))) << phi;
    }
}

TEST_F(FileCommandsTest, SaveWritesWhatIsOnScreenAndOpenGivesItBack)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    state.collection().OrFrac = {0.3f, 0.6f};
    state.SimulationData.OrFrac = state.collection().OrFrac;
    const QString path = QString::fromStdString(folder.path().string()) + QStringLiteral("/Mine.simx");
    const SaveOutcome saved = SaveSimulation(state, path, folders);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.caption, QStringLiteral("Zentavo - Mine"));
    EXPECT_EQ(open(path), QStringLiteral("Zentavo - Mine"));
    const auto &bodies = state.SimulationData.CelObjDataList;
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1].aName, "Earth");
    EXPECT_EQ(bodies[1].aPosx, sunAndEarth()[1].aPosx);
    EXPECT_EQ(bodies[1].aVelocityy, sunAndEarth()[1].aVelocityy);
    EXPECT_EQ(state.SimulationData.OrFrac, (TPointF{0.3f, 0.6f}));
    EXPECT_FALSE(state.SimulationPrepared);
    EXPECT_TRUE(state.collection().SimFromFile);
}

TEST_F(FileCommandsTest, TheActivityLevelsAreRefusedAndTheOldFileStays)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    const QString level = folders.activitiesFolder() + QStringLiteral("/Basic");
    QDir().mkpath(level);
    const QString path = level + QStringLiteral("/Orbit.simx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const SaveOutcome refused = SaveSimulation(state, path, folders);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.caption.isEmpty());
    EXPECT_EQ(sink.only(), "You can not save in this folder.\rUse \"My Simulations\".");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(FileCommandsTest, AFailedWriteIsReportedOnceAndLeavesTheCaption)
{
    ASSERT_TRUE(prepare(sunAndEarth()));
    const SaveOutcome failed =
        SaveSimulation(state, QString::fromStdString(folder.path().string()) + QStringLiteral("/missing/Mine.simx"), folders);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.caption.isEmpty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
}

TEST_F(FileCommandsTest, SaveProposesTheOpenedNameInMySimulations)
{
    const UserFolders folders(QStringLiteral("/data"), QStringLiteral("/pictures"));
    EXPECT_EQ(ProposedSaveName(QStringLiteral("Zentavo - Kepler"), folders),
              QStringLiteral("/data/Zentavo 3/Activities/My Simulations/Kepler"));
    EXPECT_EQ(ProposedSaveName(UntitledCaption(), folders),
              QStringLiteral("/data/Zentavo 3/Activities/My Simulations/Untitled"));
}

// Only the activity levels and what lies inside them are refused, not every folder whose name holds a
// level's word.
TEST(UserFolders, OnlyTheActivityLevelsAndWhatLiesInsideThemAreReadOnly)
{
    TempFolder root;
    const QString base = QString::fromStdString(root.path().string());
    const UserFolders folders(base + QStringLiteral("/data"), base);
    folders.ensureActivities(QString());
    const QString activities = folders.activitiesFolder();
    QDir().mkpath(activities + QStringLiteral("/Advanced/Mine"));
    QDir().mkpath(base + QStringLiteral("/Advanced Physics"));
    QFile::link(activities + QStringLiteral("/Basic"), base + QStringLiteral("/Shortcut"));
    const std::pair<QString, bool> cases[] = {
        {activities + QStringLiteral("/Basic"), true},
        {activities + QStringLiteral("/Intermediate"), true},
        {activities + QStringLiteral("/Advanced/Mine"), true},
        {activities + QStringLiteral("/My Simulations/../Intermediate"), true},
        {base + QStringLiteral("/Shortcut"), true},
        {InstalledActivitiesFolder() + QStringLiteral("/Basic"), true},
        {activities + QStringLiteral("/My Simulations"), false},
        {activities + QStringLiteral("/My Simulations/Basic"), false},
        {activities + QStringLiteral("/Basic Extras"), false},
        {activities, false},
        {base + QStringLiteral("/Advanced Physics"), false},
        {base + QStringLiteral("/intermediate"), false},
    };
    for (const auto &[folder, readOnly] : cases)
        EXPECT_EQ(folders.isReadOnlyLevel(folder), readOnly) << folder.toStdString();
}

TEST(UserFolders, StartUpCreatesTheLevelsAndCopiesWhatIsMissingWithoutReplacingTheUsersFiles)
{
    TempFolder root;
    const QString base = QString::fromStdString(root.path().string());
    QDir().mkpath(base + QStringLiteral("/installed/Basic"));
    QFile installed(base + QStringLiteral("/installed/Basic/Orbit.simx"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("installed");
    installed.close();
    QDir().mkpath(base + QStringLiteral("/installed/Intermediate"));
    QFile::copy(installed.fileName(), base + QStringLiteral("/installed/Intermediate/Moon.simx"));
    const UserFolders folders(base + QStringLiteral("/user"), base);
    QDir().mkpath(folders.activitiesFolder() + QStringLiteral("/Basic"));
    QFile mine(folders.activitiesFolder() + QStringLiteral("/Basic/Orbit.simx"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    folders.ensureActivities(base + QStringLiteral("/installed"));
    folders.ensureActivities(base + QStringLiteral("/nowhere"));
    for (const char *level : {"Basic", "Intermediate", "Advanced", "My Simulations"})
        EXPECT_TRUE(QDir(folders.activitiesFolder() + QLatin1Char('/') + QLatin1String(level)).exists()) << level;
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("mine"));
    EXPECT_TRUE(QFile::exists(folders.activitiesFolder() + QStringLiteral("/Intermediate/Moon.simx")));
}

} // namespace
