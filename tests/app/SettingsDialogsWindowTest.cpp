/*
 * Drives the main window through its menus to check the Advanced Options and Change Velocities
 * dialogs: when their menu entries are enabled, that each opening makes one modal dialog that
 * frees itself on closing, when confirming options redraws the field view, and that a changed
 * velocity reaches the simulation. The fixture's helpers click the real drawer OK and start/stop
 * buttons. They find the open dialog as a child of the window, and close it by clicking one of its
 * buttons and then flushing deferred deletions. A QPointer going null therefore shows that the
 * dialog is gone, not just hidden.
 */
#include "MainWindowFixture.h"

#include "app/dialogs/ChangeVelocities.h"
#include "app/dialogs/FormOptions.h"
#include "app/field/FieldPanel.h"
#include "app/field/FieldTabControl.h"
#include "app/simulation/RunControl.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>


namespace {

// The settings dialogs as the main window offers and opens them.
class SettingsDialogsWindowTest : public MainWindowTest {
protected:
    // Clicking the drawer's OK is what turns the typed set-up into a prepared simulation.
    void pressOK() { QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton); }
    // One button both starts and stops, so calls come in pairs to leave the simulation stopped.
    void startStop() { QTest::mouseClick(simulationPage().controlPanel()->BtnStartStop, Qt::LeftButton); }
    void runTicks(int ticks)
    {
        // The spy is attached before the start click so that no tick emitted before the wait
        // begins is missed.
        QSignalSpy ticked(&window->runControl(), &RunControl::ticked);
        startStop();
        // Processes events for up to 60 s until at least this many ticks have come; more may pass
        // before the second click stops the run, so callers get at least, not exactly, this many.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.count() >= ticks; }, 60000));
        startStop();
    }
    template <typename Dialog>
    QPointer<Dialog> opened()
    {
        // findChild returns the first matching child or null; the tests expect at most one dialog
        // of each kind to exist at a time.
        Dialog *dialog = window->findChild<Dialog *>();
        return dialog;
    }
    static void close(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        // Flushing deferred deletions here makes a dialog that deletes itself on closing disappear
        // before the caller checks its QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SettingsDialogsWindowTest, TheEntriesAreEnabledOnlyWhereTheDialogsCanAct)
{
    start();
    QAction *options = window->menus().MnAdvOptions, *velocities = window->menus().MnChangeVel;
    EXPECT_EQ(options->text(), QStringLiteral("Advanced Options..."));
    EXPECT_EQ(velocities->text(), QStringLiteral("Change Velocities..."));
    // With no prepared simulation neither dialog has anything to act on, so both entries start
    // disabled.
    EXPECT_FALSE(options->isEnabled());
    EXPECT_FALSE(velocities->isEnabled());

    typeSunAndEarth();
    pressOK();
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    EXPECT_TRUE(options->isEnabled());
    EXPECT_TRUE(velocities->isEnabled());

    startStop();
    ASSERT_TRUE(window->state().isRunning());
    EXPECT_TRUE(options->isEnabled()) << "a running simulation takes the new settings at its next tick";
    // During a run only the velocities entry is disabled; stopping enables it again.
    EXPECT_FALSE(velocities->isEnabled());
    startStop();
    EXPECT_TRUE(velocities->isEnabled());

    simulationPage().openDrawer();
    // An open parameters drawer disables both entries, and closing it restores them.
    EXPECT_FALSE(options->isEnabled());
    EXPECT_FALSE(velocities->isEnabled());
    simulationPage().closeDrawer();
    EXPECT_TRUE(options->isEnabled());
    EXPECT_TRUE(velocities->isEnabled());

    // The queued Discard is the sink's answer if New asks about the current simulation, so New
    // goes ahead and leaves nothing prepared.
    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(options->isEnabled());
    EXPECT_FALSE(velocities->isEnabled());
}

TEST_F(SettingsDialogsWindowTest, EachOpeningMakesAModalDialogThatFreesItselfOnClosing)
{
    start();
    typeSunAndEarth();
    pressOK();
    window->menus().MnAdvOptions->trigger();
    QPointer<TOptionsForm> options = opened<TOptionsForm>();
    ASSERT_FALSE(options.isNull());
    EXPECT_TRUE(options->isVisible());
    // Application modality blocks every window, not just the main one.
    EXPECT_EQ(options->windowModality(), Qt::ApplicationModal);
    // Right of the control panel, 100 below the top of the window's client area.
    EXPECT_EQ(options->pos().y(), window->mapToGlobal(QPoint(0, 100)).y());
    close(options->BtnCancel);
    // Cancel closes without applying, and after the flush the dialog no longer exists.
    EXPECT_TRUE(options.isNull());

    window->menus().MnChangeVel->trigger();
    QPointer<TFormChangeVel> velocities = opened<TFormChangeVel>();
    ASSERT_FALSE(velocities.isNull());
    EXPECT_TRUE(velocities->isVisible());
    close(velocities->BtnCancel);
    EXPECT_TRUE(velocities.isNull());
    // No second velocities dialog is left among the window's children.
    EXPECT_EQ(window->findChild<TFormChangeVel *>(), nullptr);
}

TEST_F(SettingsDialogsWindowTest, OkRedrawsTheFieldViewOnlyWhileItIsOnShow)
{
    start();
    typeSunAndEarth();
    // Ticking the field box before OK makes the field tab visible once the simulation is prepared.
    simulationPage().drawer()->fieldBox()->setChecked(true);
    pressOK();
    FieldPanel *field = &window->fieldTab().panel();
    QTabWidget &tabs = this->tabs();
    const int fieldTab = TForm1::TabField;
    ASSERT_TRUE(tabs.isTabVisible(fieldTab));
    // A drawing hides the click readout: a readout still shown means no drawing happened.
    const auto confirmOptions = [&] {
        // Showing the readout again before each round resets the indicator, so each round judges
        // only its own OK.
        field->MemoField()->show();
        window->menus().MnAdvOptions->trigger();
        QPointer<TOptionsForm> options = opened<TOptionsForm>();
        ASSERT_FALSE(options.isNull());
        options->CheckBox3->setChecked(true);
        close(options->BtnOK);
        ASSERT_TRUE(options.isNull());
    };
    confirmOptions();
    EXPECT_FALSE(field->MemoField()->isHidden()) << "the Simulation tab is on show";
    // With the field tab current the view is on show, so this OK must redraw it and hide the
    // readout.
    tabs.setCurrentIndex(fieldTab);
    confirmOptions();
    EXPECT_TRUE(field->MemoField()->isHidden());
    EXPECT_TRUE(window->state().collection().Options.ShowEquipots);
}

TEST_F(SettingsDialogsWindowTest, TheMoonSentOffAtThreeKilometresASecondEscapesTheEarth)
{
    // In this example the Earth is body 1 and the Moon body 2 of AllCelObj, as the distance lambda
    // and RelativeVelocity use them.
    start({QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx")});
    pressOK();
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    // A few ticks give the bodies PrevPos values to measure the distance from.
    runTicks(3);
    const TCelObjCollection &c = window->state().collection();
    const auto earthMoonDistance = [&c] { return c.AllCelObj[2].PrevPos.Distance(c.AllCelObj[1].PrevPos); };
    const double before = earthMoonDistance();

    window->menus().MnChangeVel->trigger();
    QPointer<TFormChangeVel> dialog = opened<TFormChangeVel>();
    ASSERT_FALSE(dialog.isNull());
    // The Moon is the body whose speed changes; the Earth is the body that speed is measured
    // against.
    dialog->ComboBox1->setCurrentIndex(dialog->ComboBox1->findText(QStringLiteral("Moon")));
    dialog->ComboBox2->setCurrentIndex(dialog->ComboBox2->findText(QStringLiteral("Earth")));
    // Before editing, the box shows the Moon's present speed relative to the Earth.
    EXPECT_EQ(dialog->Editv->text().left(2), QStringLiteral("10")) << "about 1022 m/s";
    dialog->Editv->clear();
    // Escape speed at the Moon's distance is about 1440 m/s.
    QTest::keyClicks(dialog->Editv, QStringLiteral("3000"));
    // Return commits the typed value before Update applies it and closes the dialog.
    QTest::keyClick(dialog->Editv, Qt::Key_Return);
    close(dialog->BtnUpdate);
    EXPECT_TRUE(dialog.isNull());
    // The speed the change starts from is held in single precision: a few parts in 1e8.
    EXPECT_NEAR(RelativeVelocity(c, 2, 1).Length(), 3000.0, 1e-3);

    runTicks(10);
    // At 3000 m/s, about twice the escape speed, ten ticks carry the Moon past four times its
    // starting distance from the Earth.
    EXPECT_GT(earthMoonDistance(), 4.0 * before);
    // Neither the change nor the run that follows sends any message to the sink.
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

} // namespace
