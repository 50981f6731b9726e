#include "MainWindowFixture.h"

#include "app/files/FileCommands.h"
#include "app/simulation/RunControl.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SetupCommands.h"
#include "app/window/SimulationPage.h"
#include "files/SimulationFile.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

namespace {

using Answer = MessageSink::Answer;
const QString kData = QStringLiteral(ZENTAVO_TEST_DATA_DIR);

void pressOK(TForm1 &window) { QTest::mouseClick(pageOf(window).drawer()->okButton(), Qt::LeftButton); }

size_t bodiesIn(const QString &file)
{
    if (!QFile::exists(file))
        return 0;
    TSimulationData setup;
    CameraSettings camera;
    return OpenSimulationFile(file.toStdString(), setup, camera, NumberLocale::point()) ? setup.CelObjDataList.size() : 0;
}

TEST_F(MainWindowTest, ADamagedFileLeavesTheWindowTheSetUpAndTheCaptionAsTheyWere)
{
    start();
    typeSunAndEarth();
    pressOK(*window);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    const QString damaged = tempPath(QStringLiteral("Damaged.simx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"CelObjData":[{"Name":"Sun","Mass":)");
    file.close();
    dialogs.answers << damaged;
    window->menus().ActionOpen->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_TRUE(sink.questions.empty()) << "nothing was discarded";
    EXPECT_EQ(window->windowTitle(), UntitledCaption());
    EXPECT_EQ(grid().BodyRecords().size(), 2u);
    EXPECT_FALSE(simulationPage().isDrawerOpen());
    EXPECT_TRUE(window->menus().ActionStartStop->isEnabled());
}

TEST_F(MainWindowTest, NothingIsAskedWhileTheSetUpIsAsOpenedOrSavedWhateverTheRun)
{
    start();
    dialogs.answers << QStringLiteral(ZENTAVO_ACTIVITIES_DIR "/Basic/EarthMoon.simx");
    window->menus().ActionOpen->trigger();
    pressOK(*window);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    for (int tick = 0; tick < 3; ++tick)
        window->runControl().RunSimulation();
    EXPECT_FALSE(window->setup().setupChanged());
    window->menus().ActionNewSim->trigger();
    EXPECT_TRUE(grid().BodyRecords().empty());

    typeSunAndEarth();
    EXPECT_TRUE(window->setup().setupChanged());
    pressOK(*window);
    dialogs.answers << tempPath(QStringLiteral("Mine.simx"));
    window->menus().ActionSave->trigger();
    window->menus().ActionZoomOut->trigger();
    EXPECT_TRUE(window->setup().setupChanged());
    dialogs.answers << tempPath(QStringLiteral("Mine.simx"));
    window->menus().ActionSave->trigger();
    EXPECT_FALSE(window->setup().setupChanged());
    window->runControl().RunSimulation();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(sink.questions.empty());
}

// A set-up OK refuses cannot be saved: the question's Save says why and the command does not go on.
TEST_F(MainWindowTest, SaveFromTheQuestionPreparesTheTypedBodiesFirstAndKeepsThemWhenOKRefuses)
{
    start();
    typeSunAndEarth();
    typeCell(1, TMyGrid::MassCol, QStringLiteral("heavy"));
    sink.answers.push_back(Answer::Save);
    window->menus().ActionNewSim->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(dialogs.asked.empty()) << "no Save as dialog";
    EXPECT_EQ(grid().BodyRecords().size(), 2u);
}

enum class Command { New, Open, Close };
struct QuestionCase {
    const char *name;
    Command command;
    Answer answer;
};

void PrintTo(const QuestionCase &question, std::ostream *out) { *out << question.name; }

class DiscardQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<QuestionCase> {};

// Typed bodies, never confirmed with OK: every command that would drop them asks first.
TEST_P(DiscardQuestionTest, SaveDiscardOrCancelBeforeTheSetUpIsDropped)
{
    const auto [name, command, answer] = GetParam();
    start();
    typeSunAndEarth();
    const QString other = tempPath(QStringLiteral("Three.simx"));
    QFile::copy(kData + QStringLiteral("/SunEarthMoon.simx"), other);
    const QString saved = tempPath(QStringLiteral("Typed.simx"));
    if (command == Command::Open)
        dialogs.answers << other;
    if (answer == Answer::Save)
        dialogs.answers << saved;
    sink.answers.push_back(answer);

    if (command == Command::New)
        window->menus().ActionNewSim->trigger();
    else if (command == Command::Open)
        window->menus().ActionOpen->trigger();
    else
        window->close();

    EXPECT_EQ(sink.questions, std::vector<std::string>{"Save changes to \"Untitled\"?"});
    EXPECT_EQ(bodiesIn(saved), answer == Answer::Save ? 2u : 0u);
    if (answer == Answer::Save) {
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.asked.back().second, folders.mySimulationsFolder() + QStringLiteral("/Untitled"));
    }
    const bool goesOn = answer != Answer::Cancel;
    const size_t bodiesAfter = command == Command::New ? 0u : command == Command::Open ? 3u : 2u;
    EXPECT_EQ(grid().BodyRecords().size(), goesOn ? bodiesAfter : 2u);
    EXPECT_EQ(window->isVisible(), !(goesOn && command == Command::Close));
    if (!goesOn) {
        EXPECT_EQ(window->windowTitle(), UntitledCaption());
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DiscardQuestionTest,
    ::testing::Values(QuestionCase{"NewCancel", Command::New, Answer::Cancel},
                      QuestionCase{"NewDiscard", Command::New, Answer::Discard},
                      QuestionCase{"NewSave", Command::New, Answer::Save},
                      QuestionCase{"OpenCancel", Command::Open, Answer::Cancel},
                      QuestionCase{"OpenDiscard", Command::Open, Answer::Discard},
                      QuestionCase{"OpenSave", Command::Open, Answer::Save},
                      QuestionCase{"CloseCancel", Command::Close, Answer::Cancel},
                      QuestionCase{"CloseDiscard", Command::Close, Answer::Discard},
                      QuestionCase{"CloseSave", Command::Close, Answer::Save}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
