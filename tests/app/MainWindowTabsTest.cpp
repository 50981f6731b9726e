#include "MainWindowFixture.h"
#include "RecordingUrlOpen.h"
#include "ViewportPixels.h"

#include "app/activities/ActivitesViewer.h"
#include "app/activities/ActivitiesTab.h"
#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/activities/TMyHtPanel.h"
#include "app/field/FieldPanel.h"
#include "app/field/FieldTabControl.h"
#include "app/help/HelpMenu.h"
#include "app/simulation/RunControl.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateCheck.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "field/GravitationalField.h"
#include "tests/update/LoopbackHttpServer.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QToolButton>

#include <numbers>


namespace {

const QString kData = QStringLiteral(ZENTAVO_TEST_DATA_DIR);

std::string page(const std::string &title) { return "<html><head><title>" + title + "</title></head></html>"; }

class FieldTabTest : public MainWindowTest {
protected:
    QCheckBox &fieldBox() { return *simulationPage().drawer()->fieldBox(); }
    bool fieldTabVisible() { return tabs().isTabVisible(TForm1::TabField); }
    bool fieldTabEnabled() { return tabs().isTabEnabled(TForm1::TabField); }
    void pressOK() { QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton); }
    // On the box itself: the widget reaches past its caption, where a click does nothing.
    void clickFieldBox() { QTest::mouseClick(&fieldBox(), Qt::LeftButton, {}, QPoint(6, fieldBox().height() / 2)); }
};

TEST_F(FieldTabTest, APlanarSetUpOffersTheFieldWhichIsDrawnAndReadAndLockedWhileRunning)
{
    start();
    typeSunAndEarth();
    clickFieldBox();
    EXPECT_TRUE(fieldBox().isChecked());
    EXPECT_TRUE(fieldBox().isEnabled());
    EXPECT_FALSE(fieldTabVisible());
    pressOK();
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    ASSERT_TRUE(fieldTabVisible());
    EXPECT_TRUE(fieldTabEnabled());

    tabs().setCurrentIndex(TForm1::TabField);
    FieldPanel &panel = window->fieldTab().panel();
    EXPECT_EQ(panel.size(), simulationPage().view()->size()) << "the bodies land where the main view drew them";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pixelsOf(window->state().FieldViewport, FieldLineColour) > 1000; }, 60000));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_TRUE(panel.MemoField()->isVisible());
    EXPECT_TRUE(panel.MemoField()->toPlainText().contains(QStringLiteral("Distance to Earth")));

    tabs().setCurrentIndex(TForm1::TabSimulation);
    QTest::mouseClick(simulationPage().controlPanel()->BtnStartStop, Qt::LeftButton);
    ASSERT_TRUE(window->state().isRunning());
    EXPECT_TRUE(fieldTabVisible());
    EXPECT_FALSE(fieldTabEnabled());
    QTest::mouseClick(simulationPage().controlPanel()->BtnStartStop, Qt::LeftButton);
    EXPECT_TRUE(fieldTabEnabled());

    // The tab's own drawer button leads back to the set-up.
    tabs().setCurrentIndex(TForm1::TabField);
    QTest::mouseClick(window->fieldTab().page().findChild<QPushButton *>(QStringLiteral("BtnFieldMultiView")), Qt::LeftButton);
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation);
    EXPECT_TRUE(simulationPage().isDrawerOpen());

    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(fieldTabVisible());
    EXPECT_EQ(pixelsOf(window->state().FieldViewport, FieldLineColour), 0);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(FieldTabTest, AtATiltTheFieldReadsTheTrueDistancesSeenFromStraightAbove)
{
    start();
    // The Earth north of the Sun, where a camera at 30 degrees foreshortens it.
    typeName(0, QStringLiteral("Sun"));
    typeName(1, QStringLiteral("Earth"));
    typeCell(1, TMyGrid::PosYCol, QStringLiteral("1.496e8"));
    typeCell(1, TMyGrid::VelXCol, QStringLiteral("-29780"));
    clickFieldBox();
    pressOK();
    ASSERT_TRUE(fieldTabVisible()) << sink.only();
    simulationPage().controlPanel()->SpinBox1->setValue(30);
    ASSERT_FLOAT_EQ(window->state().Camera.Phi, std::numbers::pi_v<float> / 6);
    tabs().setCurrentIndex(TForm1::TabField);
    FieldPanel &panel = window->fieldTab().panel();
    // 100 px below the Sun in the middle: the Earth lies straight on beyond it.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(panel.width() / 2, panel.height() / 2 + 100));
    ASSERT_TRUE(panel.MemoField()->isVisible());
    const auto kilometres = [&](const QString &body) {
        for (const QString &line : panel.MemoField()->toPlainText().split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Distance to ") + body + QStringLiteral(" : ")))
                return line.section(QLatin1Char(' '), -2, -2).toDouble();
        return 0.0;
    };
    const double sun = kilometres(QStringLiteral("Sun")), earth = kilometres(QStringLiteral("Earth"));
    ASSERT_GT(sun, 0.0);
    // Each readout rounds to three digits.
    EXPECT_NEAR(earth - sun, 1.496e8, 0.005 * (earth + sun)) << sun << " " << earth;
}

TEST_F(FieldTabTest, ABodyOutOfThePlaneRefusesTheFieldWithItsMessage)
{
    start();
    typeSunAndEarth();
    typeCell(1, TMyGrid::PosZCol, QStringLiteral("1e3"));
    clickFieldBox();
    EXPECT_EQ(sink.only(), "Can only show the field when all positions are in the xy-plane.");
    EXPECT_FALSE(fieldBox().isChecked());
    EXPECT_FALSE(fieldBox().isEnabled());
    pressOK();
    ASSERT_TRUE(window->state().SimulationPrepared);
    EXPECT_FALSE(fieldTabVisible());
    EXPECT_FALSE(window->state().collection().Options.ShowField);
}

// A simulation file with activity pages of the same name beside it.
class ActivitiesTabTest : public MainWindowTest {
protected:
    QString activity(const QString &name, const QStringList &pages)
    {
        const QString file = tempPath(name + QStringLiteral(".simx"));
        QFile::copy(kData + QStringLiteral("/TwoEqualStars.simx"), file);
        for (const QString &extension : pages)
            TempFolder::write(tempPath(name + extension).toStdString(), page((name + extension).toStdString()));
        return file;
    }
    bool activitiesTabVisible() { return tabs().isTabVisible(TForm1::TabActivities); }
    QStringList history() { return window->activitiesTab().viewer().panel()->FileHistory; }
};

TEST_F(ActivitiesTabTest, OpenShowsThePagesBesideTheFileAndNewHidesThem)
{
    const QString binary = activity(QStringLiteral("Binary"), {QStringLiteral(".html"), QStringLiteral(".htm")});
    start();
    dialogs.answers << binary;
    window->menus().ActionOpen->trigger();
    ASSERT_TRUE(activitiesTabVisible());
    EXPECT_EQ(history(), (QStringList{tempPath(QStringLiteral("Binary.html")), tempPath(QStringLiteral("Binary.htm"))}));
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation) << "the set-up comes first";

    tabs().setCurrentIndex(TForm1::TabActivities);
    EXPECT_TRUE(window->activitiesTab().viewer().TimerHTML().isActive());
    window->activitiesTab().hint().showHint(tempPath(QStringLiteral("Binary.html")), window.get());
    tabs().setCurrentIndex(TForm1::TabSimulation);
    EXPECT_FALSE(window->activitiesTab().viewer().TimerHTML().isActive());
    EXPECT_FALSE(window->activitiesTab().hint().isVisible());

    const QString lonely = activity(QStringLiteral("Lonely"), {});
    dialogs.answers << lonely;
    window->menus().ActionOpen->trigger();
    EXPECT_FALSE(activitiesTabVisible());
    EXPECT_TRUE(history().isEmpty());

    dialogs.answers << binary;
    window->menus().ActionOpen->trigger();
    tabs().setCurrentIndex(TForm1::TabActivities);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(activitiesTabVisible());
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation);
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

// The keys that turn the pages step over the hidden tabs: Ctrl+Tab on a window without an activity
// showed the empty activities page, with its back arrow and Print, under the Simulation tab.
TEST_F(ActivitiesTabTest, TheKeysThatTurnThePagesShowOnlyTheTabsShown)
{
    start();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> turns[] = {{Qt::Key_Tab, Qt::ControlModifier},
                                                               {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                                                               {Qt::Key_PageDown, Qt::ControlModifier},
                                                               {Qt::Key_PageUp, Qt::ControlModifier}};
    QWidget *ok = simulationPage().drawer()->okButton();
    for (const auto &[key, modifiers] : turns) {
        ok->setFocus();
        QTest::keyClick(ok, key, modifiers);
        EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation) << "key " << key;
        EXPECT_FALSE(window->activitiesTab().viewer().isVisible()) << "key " << key;
        tabs().setCurrentIndex(TForm1::TabSimulation);
    }
    QWheelEvent wheel(QPointF(5, 5), tabs().tabBar()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tabs().tabBar(), &wheel);
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation) << "the wheel on the tabs";
    QTest::keyClick(tabs().tabBar(), Qt::Key_Right);
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation) << "the arrow keys on the tabs";

    dialogs.answers << activity(QStringLiteral("Binary"), {QStringLiteral(".html")});
    window->menus().ActionOpen->trigger();
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabActivities);
    QTest::keyClick(&window->activitiesTab().viewer(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs().currentIndex(), TForm1::TabSimulation) << "past the hidden Graphs and Field tabs";
}

TEST_F(ActivitiesTabTest, TheCommandLineLooksOnlyForTheHtmlPage)
{
    const QString old = activity(QStringLiteral("Old"), {QStringLiteral(".htm")});
    start({old});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - Old"));
    EXPECT_FALSE(activitiesTabVisible());
    dialogs.answers << old;
    window->menus().ActionOpen->trigger();
    EXPECT_TRUE(activitiesTabVisible());
}

TEST_F(ActivitiesTabTest, AResizeMadeOnAnotherTabReachesTheFieldAndItsBodies)
{
    start();
    dialogs.answers << activity(QStringLiteral("Binary"), {QStringLiteral(".html")});
    window->menus().ActionOpen->trigger();
    simulationPage().drawer()->fieldBox()->setChecked(true);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(tabs().isTabVisible(TForm1::TabField)) << sink.only();
    tabs().setCurrentIndex(TForm1::TabActivities);
    window->resize(1000, 700);
    QCoreApplication::processEvents();
    tabs().setCurrentIndex(TForm1::TabField);
    const TViewport2D &main = window->state().MainViewport;
    EXPECT_EQ(QSizeF(main.width(), main.height()), QSizeF(window->fieldTab().panel().size()));
    // The two stars lie left and right of the middle, on the middle row, in the field as in the main view.
    const TCelObjCollection &c = window->state().collection();
    EXPECT_NEAR(c.AllCelObj[0].PrevScreenPos.Y, window->fieldTab().panel().height() / 2.0, 1.0);
}

TEST_F(MainWindowTest, F1ShowsTheManualOrSaysItIsMissing)
{
    start();
    window->helpMenu().setDataFolder(root());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(sink.only(), "Could not find the help file.");
    EXPECT_EQ(window->helpMenu().helpWindow(), nullptr);

    QDir(root()).mkpath(QStringLiteral("Help"));
    TempFolder::write(tempPath(QStringLiteral("Help/Help.html")).toStdString(), page("Manual"));
    window->menus().MenuTutorial->trigger();
    ASSERT_NE(window->helpMenu().helpWindow(), nullptr);
    EXPECT_TRUE(window->helpMenu().helpWindow()->isVisible());
    EXPECT_EQ(window->helpMenu().helpWindow()->HtPanel1()->documentTitle(), QStringLiteral("Manual"));
    EXPECT_EQ(sink.messages.size(), 1u);
}

// The user's own update.ini, which wins over the one beside the executable, for the test's lifetime.
class UserUpdateSettings {
public:
    explicit UserUpdateSettings(const QUrl &versionUrl)
        : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zentavo 3"))
    {
        QDir().mkpath(m_folder);
        TempFolder::write(file().toStdString(), "[Update]\nVersionNumberURL=" + versionUrl.toString().toStdString() +
                                                    "\nTimeoutSeconds=5\n");
    }
    ~UserUpdateSettings() { QFile::remove(file()); }

private:
    QString file() const { return m_folder + QStringLiteral("/update.ini"); }
    QString m_folder;
};

TEST_F(MainWindowTest, CheckForUpdatesAsksTheConfiguredServerUnderItsNotice)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Route version;
    version.body = "311";
    server.route(QStringLiteral("/version"), version);
    const UserUpdateSettings settings(server.url(QStringLiteral("/version")));
    start();
    const QList<QAction *> help = window->menus().HelpMenu->actions();
    ASSERT_GE(help.size(), 2);
    EXPECT_EQ(help[0]->text(), QStringLiteral("Help"));
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(help[1]->text(), QStringLiteral("Check For Updates"));
    const QPlainTextEdit *memoWait = window->findChild<QPlainTextEdit *>(QStringLiteral("MemoWait"));
    ASSERT_NE(memoWait, nullptr);
    EXPECT_FALSE(memoWait->isVisible());

    QSignalSpy finished(&window->helpMenu().updateCheck(), &UpdateCheck::checkFinished);
    help[1]->trigger();
    EXPECT_TRUE(memoWait->isVisible());
    EXPECT_EQ(memoWait->toPlainText(), QStringLiteral("Contacting server. Please wait..."));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(sink.only(), "No new version is available.");
    EXPECT_FALSE(memoWait->isVisible());
    EXPECT_EQ(server.requests, QStringList({"HEAD /version", "GET /version"}));
}

TEST_F(MainWindowTest, ADownloadedInstallerStartsWhenTheWindowCloses)
{
    RecordingUrlOpen desktop;
    start();
    window->close();
    EXPECT_TRUE(desktop.opened.isEmpty()) << "nothing was downloaded";

    start();
    const QString installer = tempPath(QStringLiteral("ZentavoSiteInstall.deb"));
    window->helpMenu().installer() = {true, installer};
    window->close();
    EXPECT_EQ(desktop.opened, QStringList{QUrl::fromLocalFile(installer).toString()});
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

} // namespace
