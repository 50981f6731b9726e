#include "MainWindowFixture.h"

#include "app/files/FileCommands.h"
#include "app/graphs/GraphsTab.h"
#include "app/simulation/RunControl.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "app/window/TSplashForm.h"
#include "render/DrawingScene.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

TMyGrid &MainWindowTest::grid() { return *simulationPage().drawer()->grid(); }

namespace {

const QString kData = QStringLiteral(ZENTAVO_TEST_DATA_DIR);

// Pixels of the view's picture that are not its black background: trails, marks and arrows.
int paintedPixels(TViewport2D &viewport)
{
    std::lock_guard<std::mutex> lock(DrawingScene::drawingLock());
    const QImage &picture = viewport.picture();
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            painted += picture.pixel(x, y) != 0xFF000000u;
    return painted;
}

void runTicks(TForm1 &window, int ticks)
{
    QSignalSpy ticked(&window.runControl(), &RunControl::ticked);
    QTest::mouseClick(pageOf(window).controlPanel()->BtnStartStop, Qt::LeftButton);
    ASSERT_TRUE(window.state().isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.count() >= ticks; }, 60000));
    QTest::mouseClick(pageOf(window).controlPanel()->BtnStartStop, Qt::LeftButton);
    ASSERT_FALSE(window.state().isRunning());
}

TEST_F(MainWindowTest, TheTypicalRoadFromTypedBodiesToASavedAndReopenedRun)
{
    start();
    SimulationPage &page = this->simulationPage();
    ASSERT_TRUE(page.isDrawerOpen());
    typeSunAndEarth();
    const std::vector<TCelObjData> typed = grid().BodyRecords();
    ASSERT_EQ(typed.size(), 2u);
    ASSERT_FALSE(typed[1].aMass.empty()) << "the preset filled Earth's row";

    window->menus().MnSpeed->trigger();
    QTest::mouseClick(page.drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    EXPECT_FALSE(page.isDrawerOpen());
    EXPECT_TRUE(page.controlPanel()->isVisible());
    runTicks(*window, 300);
    EXPECT_NE(page.timeDisplay()->text(), QStringLiteral("0 s"));

    const QString saved = tempPath(QStringLiteral("SunAndEarth.simx"));
    dialogs.answers << saved;
    window->menus().ActionSave->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - SunAndEarth"));
    EXPECT_EQ(dialogs.asked.back().second, folders.mySimulationsFolder() + QStringLiteral("/Untitled"));

    window->menus().ActionNewSim->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - Untitled"));
    EXPECT_TRUE(grid().BodyRecords().empty());
    EXPECT_FALSE(page.controlPanel()->isVisible());

    dialogs.answers << saved;
    window->menus().ActionOpen->trigger();
    EXPECT_EQ(dialogs.asked.back().second, folders.activitiesFolder());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - SunAndEarth"));
    const std::vector<TCelObjData> reopened = grid().BodyRecords();
    ASSERT_EQ(reopened.size(), typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(reopened[i].aName, typed[i].aName);
        EXPECT_EQ(reopened[i].aMass, typed[i].aMass);
        EXPECT_EQ(reopened[i].aPosx, typed[i].aPosx);
        EXPECT_EQ(reopened[i].aVelocityy, typed[i].aVelocityy);
    }
    EXPECT_TRUE(window->menus().MnSpeed->isChecked());

    QTest::mouseClick(page.drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    runTicks(*window, 100);
    EXPECT_NE(page.timeDisplay()->text(), QStringLiteral("0 s"));
    EXPECT_TRUE(page.readout()->isVisible());
    EXPECT_TRUE(page.readout()->toPlainText().startsWith(QStringLiteral("SPEED (m/s)")));
    EXPECT_GT(paintedPixels(window->state().MainViewport), 100);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(MainWindowTest, StartsWithAnEmptySetUpTheDrawerOpenAndEveryControlDisabled)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - Untitled"));
    EXPECT_TRUE(simulationPage().isDrawerOpen());
    EXPECT_FALSE(window->menus().ActionSave->isEnabled());
    EXPECT_FALSE(window->menus().ActionStartStop->isEnabled());
    EXPECT_TRUE(window->menus().MnTime->isChecked());
    EXPECT_TRUE(window->menus().MenuSeconds->isChecked());
    EXPECT_FALSE(window->menus().MnSpeed->isChecked());
    EXPECT_EQ(tabs().currentIndex(), 0);
    for (int tab = 1; tab < tabs().count(); ++tab)
        EXPECT_FALSE(tabs().isTabVisible(tab));
    // Closing the drawer before anything was prepared leaves the controls disabled.
    simulationPage().closeDrawer();
    EXPECT_FALSE(window->menus().ActionZoomIn->isEnabled());
    EXPECT_FALSE(simulationPage().panGadget()->arrow(PanDirection::Right)->isEnabled());
    EXPECT_EQ(window->minimumSize(), QSize(200, 200));
}

// ".sim" in any letter case is an older file, any other name a .simx file.
TEST_F(MainWindowTest, AFileNamedOnTheCommandLineOpensAfterTheResetWhateverTheLetterCaseOfItsName)
{
    const std::pair<const char *, const char *> copies[] = {
        {"SunEarth.sim", "Old.sim"}, {"SunEarth.sim", "Old.SIM"}, {"SunEarth.simx", "EarthYear.SIMX"}};
    for (const auto &[source, name] : copies) {
        const QString file = tempPath(QLatin1String(name));
        QFile::copy(kData + QLatin1Char('/') + QLatin1String(source), file);
        start({file});
        EXPECT_EQ(window->windowTitle(), CaptionFor(file)) << name;
        EXPECT_EQ(grid().BodyRecords().size(), 2u) << name;
        EXPECT_TRUE(simulationPage().isDrawerOpen());
        EXPECT_TRUE(sink.messages.empty()) << sink.only();
    }
}

TEST_F(MainWindowTest, AFileWithFourBodiesLeavesGraphsUncheckedAndDisabled)
{
    start();
    grid().AddGridRow();
    grid().AddGridRow();
    const char *names[] = {"Sun", "Earth", "Mars", "Venus"};
    for (int row = 0; row < 4; ++row) {
        typeName(row, QLatin1String(names[row]));
        typeCell(row, TMyGrid::PosXCol, QString::number(row * 5e7));
    }
    simulationPage().drawer()->graphsBox()->setChecked(true);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    window->state().collection().Options.ShowGraph = true;
    const QString saved = tempPath(QStringLiteral("Four.simx"));
    dialogs.answers << saved << saved;
    window->menus().ActionSave->trigger();
    window->menus().ActionOpen->trigger();
    EXPECT_EQ(grid().BodyRecords().size(), 4u);
    EXPECT_FALSE(simulationPage().drawer()->graphsBox()->isChecked());
    EXPECT_FALSE(simulationPage().drawer()->graphsBox()->isEnabled());
    EXPECT_FALSE(tabs().isTabVisible(window->graphsTab().index()));
}

TEST_F(MainWindowTest, ARefusedSaveKeepsTheCaptionAndCancellingOpenLetsTheStoppedRunGoOn)
{
    start();
    typeSunAndEarth();
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared);
    runTicks(*window, 3);
    dialogs.answers << folders.activitiesFolder() + QStringLiteral("/Advanced/Mine.simx");
    window->menus().ActionSave->trigger();
    EXPECT_EQ(sink.only(), "You can not save in this folder.\rUse \"My Simulations\".");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - Untitled"));

    const double stoppedAt = window->state().collection().Time;
    window->menus().ActionOpen->trigger();
    EXPECT_EQ(grid().BodyRecords().size(), 2u);
    EXPECT_FALSE(simulationPage().isDrawerOpen());
    EXPECT_TRUE(window->menus().ActionZoomIn->isEnabled());
    runTicks(*window, 1);
    EXPECT_GT(window->state().collection().Time, stoppedAt);
}

TEST_F(MainWindowTest, TheTimeToggleShowsAtOnceAndTheReadoutFollowsItsFourEntries)
{
    start();
    typeSunAndEarth();
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    SimulationPage &page = this->simulationPage();
    EXPECT_TRUE(page.timeDisplay()->isVisible());
    window->menus().MnTime->trigger();
    EXPECT_FALSE(page.timeDisplay()->isVisible());
    window->menus().MnTime->trigger();
    EXPECT_TRUE(page.timeDisplay()->isVisible());

    EXPECT_FALSE(page.readout()->isVisible());
    window->menus().MnEnergy->trigger();
    EXPECT_TRUE(page.readout()->isVisible());
    EXPECT_TRUE(page.readout()->toPlainText().contains(QStringLiteral("TOTAL ENERGY (J)")));
    window->menus().MnEnergy->trigger();
    EXPECT_FALSE(page.readout()->isVisible());
}

TEST_F(MainWindowTest, TheTimeToggleShowsAndHidesTheTimeAlsoBeforeTheFirstOK)
{
    start();
    TimeDisplay *time = simulationPage().timeDisplay();
    EXPECT_FALSE(time->isVisible());
    window->menus().MnTime->trigger();
    EXPECT_FALSE(time->isVisible());
    window->menus().MnTime->trigger();
    EXPECT_TRUE(time->isVisible());
    EXPECT_EQ(time->text(), QStringLiteral("0"));
}

// A radio button to a screen reader too; only a central-body mark unchecks it, and a file can.
TEST_F(MainWindowTest, CenterOfWindowStaysCheckedWhenClickedAgain)
{
    start();
    QRadioButton *centerOfWindow = simulationPage().drawer()->centerOfWindow();
    ASSERT_TRUE(centerOfWindow->isEnabled());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(centerOfWindow)->role(), QAccessible::RadioButton);
    ASSERT_TRUE(centerOfWindow->isChecked());
    centerOfWindow->click();
    EXPECT_TRUE(centerOfWindow->isChecked());
    grid().centralBodyButton(1)->click();
    EXPECT_FALSE(centerOfWindow->isChecked());
    // Clicked again, the centre of the window is the centre again: the grid's mark goes.
    centerOfWindow->click();
    EXPECT_TRUE(centerOfWindow->isChecked());
    EXPECT_FALSE(grid().centralBodyButton(1)->isChecked());
    simulationPage().drawer()->setCenterOfWindow(true);
    EXPECT_TRUE(centerOfWindow->isChecked());
    simulationPage().drawer()->setCenterOfWindow(false);
    EXPECT_FALSE(centerOfWindow->isChecked());
}

// The list is filled from a file and again by the grid: its first entry reads the same either way.
TEST_F(MainWindowTest, TheCentralBodyListAndTheOverlaysStandWhereTheyBelong)
{
    start({kData + QStringLiteral("/SunEarth.simx")});
    QComboBox *list = simulationPage().drawer()->centralBodyBox();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Center of Mass"));
    grid().ExitGrid();
    EXPECT_EQ(list->itemText(0), QStringLiteral("Center of Mass"));
    SimulationPage &page = this->simulationPage();
    EXPECT_EQ(page.controlPanel()->pos(), QPoint(20, 20));
    EXPECT_EQ(page.readout()->geometry().right() + 1, page.view()->width() - 50);
}

// Presses everything a user can reach, in each state the window can be in.
void pressEverything(TForm1 &window)
{
    MainMenus &menus = window.menus();
    ControlPanel *panel = pageOf(window).controlPanel();
    for (QToolButton *button : {panel->BtnZoomIn, panel->BtnZoomOut, panel->BtnIncDeltaT, panel->BtnDecDeltaT})
        button->click();
    for (PanDirection d : {PanDirection::Up, PanDirection::Down, PanDirection::Left, PanDirection::Right})
        pageOf(window).panGadget()->arrow(d)->click();
    panel->SpinBox1->setValue(45);
    panel->SpinBox2->setValue(0.2);
    for (const auto &[action, option] : menus.switchEntries()) {
        action->trigger();
        action->trigger();
    }
    menus.MnReverseOrbits->trigger();
    pageOf(window).drawerButton()->click();
    pageOf(window).drawerButton()->click();
    window.resize(200, 200);
    QCoreApplication::processEvents();
    window.resize(1200, 800);
    QCoreApplication::processEvents();
}

TEST_F(MainWindowTest, NothingAUserCanPressFailsInAnyState)
{
    start();
    pressEverything(*window);
    typeSunAndEarth();
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared);
    pressEverything(*window);
    window->menus().ActionStartStop->trigger();
    pressEverything(*window);
    QTest::qWait(50);
    // A collision stops the run as the tick that found it does.
    window->runControl().HandleCollision();
    EXPECT_TRUE(simulationPage().drawerButton()->isEnabled());
    EXPECT_TRUE(window->menus().ActionSave->isEnabled());
    pressEverything(*window);
    // The presses changed the set-up: New asks, and the test lets it go.
    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    pressEverything(*window);
    EXPECT_FALSE(window->state().isRunning());
    EXPECT_GE(window->width(), 200);
}

TEST(TSplashForm, MakesOneMainWindowHoweverTimerAndPaintsInterleave)
{
    int made = 0;
    TSplashForm splash([&] { ++made; });
    splash.StartupTimer.setInterval(20);
    EXPECT_FALSE(splash.StartupTimer.isActive());
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(QTest::qWaitFor([&] { return made == 1; }, 5000));
    EXPECT_FALSE(splash.isVisible());
    splash.show();
    splash.repaint();
    QTest::qWait(60);
    EXPECT_FALSE(splash.StartupTimer.isActive());
    EXPECT_EQ(made, 1);
}

} // namespace

namespace {

TEST_F(MainWindowTest, TwelveBodiesWithPeriodicPositionsAndALostCentralBodyRunAndSurviveASmallWindow)
{
    start({kData + QStringLiteral("/TwelveBodies.simx")});
    EXPECT_EQ(grid().BodyRecords().size(), 12u);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    for (int tick = 0; tick < 20; ++tick)
        window->runControl().RunSimulation();
    window->resize(120, 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(200, 200));
    EXPECT_LE(window->state().MainViewport.width(), 200.0f);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

} // namespace

namespace {

TEST_F(MainWindowTest, OpeningAnActivityShowsItsPageAndNewHidesItAgain)
{
    start();
    dialogs.answers << QStringLiteral(ZENTAVO_ACTIVITIES_DIR "/Basic/EarthMoon.simx");
    window->menus().ActionOpen->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zentavo - EarthMoon"));
    EXPECT_TRUE(tabs().isTabVisible(1));
    tabs().setCurrentIndex(1);
    tabs().setCurrentIndex(0);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(tabs().isTabVisible(1));
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

} // namespace

namespace {

TEST_F(MainWindowTest, ABadDriftTextIsReportedOnceAndKeepsItsTextAndTheFocus)
{
    start();
    typeSunAndEarth();
    auto *vy = simulationPage().drawer()->findChild<QLineEdit *>(QStringLiteral("edCMvy"));
    ASSERT_NE(vy, nullptr);
    vy->setText(QStringLiteral("fast"));
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    EXPECT_EQ(sink.only(), "vy of the center of mass is not a valid number.");
    EXPECT_FALSE(window->state().SimulationPrepared);
    EXPECT_TRUE(simulationPage().isDrawerOpen());
    EXPECT_EQ(vy->text(), QStringLiteral("fast"));
    EXPECT_EQ(window->focusWidget(), vy);
}

} // namespace

namespace {

QPushButton *drawerButton(ParametersDrawer &drawer, const QString &text)
{
    for (QPushButton *button : drawer.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// One click on Earth's name drops the preset list. It stays inside the grid, off the buttons below it, so the
// next click, meant for Delete Body, chooses no preset and Earth keeps its mass, radius and colour.
TEST_F(MainWindowTest, TheNameListLeavesTheBodyButtonsUncovered)
{
    start();
    typeSunAndEarth();
    TMyGrid &g = grid();
    // The drawer has slid in, in the active window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.mapTo(window.get(), QPoint()).x() > 0; }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const TCelObjData earth = g.rowData(1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, TMyGrid::NameCol)).center());
    QWidget *list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    ParametersDrawer &drawer = *simulationPage().drawer();
    QPushButton *deleteBody = drawerButton(drawer, QStringLiteral("Delete Body"));
    ASSERT_NE(deleteBody, nullptr);
    for (QPushButton *button : {drawerButton(drawer, QStringLiteral("Add Body")), deleteBody})
        EXPECT_FALSE(list->geometry().intersects(QRect(button->mapToGlobal(QPoint()), button->size())))
            << button->text().toStdString();

    // A moment later (a release right after the list opened would be taken for the opening click's own)
    // the window system gives the click to the open list, which hands it to what lies under it there.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QPoint at = deleteBody->mapToGlobal(deleteBody->rect().center());
    QWidget *under = list->childAt(list->mapFromGlobal(at));
    QWidget *target = under ? under : list;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(at));
    QCoreApplication::processEvents();
    // The edit ends when the focus leaves the grid, as it does on the way to OK.
    drawer.okButton()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.rowData(1), earth);
}

} // namespace
