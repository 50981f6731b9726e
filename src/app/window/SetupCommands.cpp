#include "app/window/SetupCommands.h"

#include "app/activities/ActivitiesTab.h"
#include "app/files/FileCommands.h"
#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"
#include "app/simulation/Preparation.h"
#include "app/simulation/RunControl.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

SetupCommands::SetupCommands(ProgramState &state, ProgramEvents &events, MainMenus &menus, SimulationPage &page,
                             QTabWidget &tabs, ActivitiesTab &activities, RunControl &run, QWidget &window)
    : QObject(&window)
    , m_state(state)
    , m_events(events)
    , m_menus(menus)
    , m_page(page)
    , m_tabs(tabs)
    , m_activities(activities)
    , m_window(window)
{
    connect(menus.ActionNewSim, &QAction::triggered, this, &SetupCommands::askNewSimulation);
    connect(menus.ActionOpen, &QAction::triggered, this, &SetupCommands::askOpen);
    connect(menus.ActionSave, &QAction::triggered, this, &SetupCommands::save);
    connect(menus.ActionExit, &QAction::triggered, &window, &QWidget::close);
    connect(page.drawer(), &ParametersDrawer::okClicked, this, &SetupCommands::confirm);
    connect(&page, &SimulationPage::drawerShown, this, &SetupCommands::refreshStage);
    connect(&page, &SimulationPage::drawerHidden, this, &SetupCommands::drawerClosed);
    connect(&run, &RunControl::runningChanged, this, &SetupCommands::refreshStage);
    connect(&events, &ProgramEvents::stageChanged, this, &SetupCommands::applyStage);
}

void SetupCommands::refreshStage() { emit m_events.stageChanged(StageOf(m_state, m_page.isDrawerOpen())); }

// The File menu: a run holds it; Save as... waits for a prepared simulation the user is not editing.
void SetupCommands::applyStage(Stage stage)
{
    EnableIn(stage, NotRunning, {m_menus.FileMenu->menuAction(), m_menus.ActionNewSim, m_menus.ActionOpen,
                                 m_menus.ActionExit});
    EnableIn(stage, {Stage::Prepared}, {m_menus.ActionSave});
}

void SetupCommands::askNewSimulation()
{
    if (mayDiscardSetup())
        newSimulation();
}

void SetupCommands::newSimulation()
{
    const SetupControls controls = NewSimulation(m_state);
    resetWindow(SetupSource::New);
    showControls(controls);
    m_window.setWindowTitle(UntitledCaption());
    m_page.view()->update();
    m_savedSetup = setupOnScreen();
}

// A cancelled dialog leaves everything as it was: a stopped run goes on from where it stopped.
void SetupCommands::askOpen()
{
    const QString path =
        FileDialogService::current().choose(OpenSimDialog, UserFolders::current().activitiesFolder(), &m_window);
    if (!path.isEmpty())
        openFile(path, OpenRoad::Dialog);
}

void SetupCommands::openCommandLineFile(const QString &path) { openFile(path, OpenRoad::CommandLine); }

// The command line's road reads any name but ".sim" as a .simx file, keeps the star picture New has just
// drawn and looks for an ".html" page only.
void SetupCommands::openFile(const QString &path, OpenRoad road)
{
    const bool commandLine = road == OpenRoad::CommandLine;
    OpenedFile file =
        ReadSimulation(m_state, path, commandLine ? ReaderChoice::SimxUnlessSim : ReaderChoice::ExactExtension);
    // A file that cannot be read has said why; the window, the set-up and the caption stay as they were.
    if (!file.read || !mayDiscardSetup())
        return;
    const SetupControls controls =
        TakeOpenedFile(m_state, std::move(file), commandLine ? BackgroundChoice::Keep : BackgroundChoice::DrawNew);
    resetWindow(SetupSource::File);
    m_window.setWindowTitle(CaptionFor(path));
    const auto search = commandLine ? ActivitesViewer::PageSearch::HtmlOnly : ActivitesViewer::PageSearch::HtmlThenHtm;
    m_activities.showPagesBeside(path, search);
    m_page.drawer()->grid()->DataFromSimDataToGrid(m_state.SimulationData);
    showControls(controls);
    m_page.drawer()->okButton()->setFocus();
    m_page.view()->update();
    m_savedSetup = setupOnScreen();
}

// What New and Open share on screen once the state is reset: the Simulation tab alone (made current
// first, so that hiding the others never makes one of them current), the time back at "0", the drawer
// open on an empty grid; the other parts follow setupReplaced and the stage.
void SetupCommands::resetWindow(SetupSource source)
{
    m_tabs.setCurrentWidget(&m_page);
    m_page.resetTime();
    m_activities.clear();
    emit m_events.setupReplaced(source);
    refreshStage();
    m_page.drawer()->grid()->ResetGrid();
    m_page.openDrawer();
}

void SetupCommands::showControls(const SetupControls &controls)
{
    m_page.drawer()->showChoices(controls);
    m_menus.setChecks(controls.checks);
    m_menus.MnOrbitProjec->setEnabled(controls.orbitProjectionEnabled);
    m_menus.MnReverseOrbits->setChecked(false);
    m_page.controlPanel()->setCamera(controls.angleDegrees, controls.distanceFraction);
}

SetupControls SetupCommands::readControls() const
{
    SetupControls controls = m_page.drawer()->choices();
    const TCollectionOptions drawerChecks = controls.checks;
    controls.checks = m_menus.checks();
    controls.checks.ShowAxes = drawerChecks.ShowAxes;
    controls.checks.ShowCM = drawerChecks.ShowCM;
    controls.checks.ShowGraph = drawerChecks.ShowGraph;
    controls.checks.ShowField = drawerChecks.ShowField;
    controls.checks.ShowStarBKG = drawerChecks.ShowStarBKG;
    return controls;
}

void SetupCommands::confirm()
{
    TMyGrid *grid = m_page.drawer()->grid();
    grid->ConvertToDefaultLocale();
    if (!grid->GridDataOK())
        return;
    const SetupControls controls = readControls();
    const PreparationOutcome outcome = ConfirmSetup(m_state, grid->BodyRecords(), controls);
    m_page.drawer()->setCenterOfWindow(outcome.centerOfWindow);
    m_page.view()->update();
    if (!outcome.ok) {
        m_page.drawer()->focusDriftText(FirstBadDriftText(controls, m_state.locale));
        refreshStage();
        return;
    }
    showPrepared(outcome);
    KeepPreparedDefaults(m_savedSetup, setupOnScreen());
    m_page.closeDrawer();
    emit m_events.prepared();
    // The drawer may have been closed already (the question's Save prepares what the grid shows).
    refreshStage();
}

void SetupCommands::showPrepared(const PreparationOutcome &outcome)
{
    m_menus.MnOrbitProjec->setEnabled(outcome.orbitProjectionEnabled);
    if (!outcome.orbitProjectionEnabled)
        m_menus.MnOrbitProjec->setChecked(false);
    m_menus.MnReverseOrbits->setChecked(false);
    m_page.drawer()->setFieldEnabled(outcome.fieldEnabled);
    m_page.controlPanel()->showPrepared({outcome.decreaseHint, outcome.increaseHint}, outcome.distanceFraction);
}

void SetupCommands::drawerClosed()
{
    if (!m_state.SimulationPrepared)
        m_page.focusDrawerButton();
    refreshStage();
}

bool SetupCommands::save()
{
    const UserFolders &folders = UserFolders::current();
    const QString proposed = ProposedSaveName(m_window.windowTitle(), folders);
    const QString path = FileDialogService::current().choose(SaveSimDialog, proposed, &m_window);
    if (path.isEmpty())
        return false;
    const SaveOutcome outcome = SaveSimulation(m_state, path, folders);
    if (!outcome.saved)
        return false;
    m_window.setWindowTitle(outcome.caption);
    // The file holds the bodies as they were prepared, whatever the grid shows since.
    m_savedSetup = TakeSetupSnapshot(m_state, m_state.collection().CelObjDataList, m_page.drawer()->choices());
    return true;
}

SetupSnapshot SetupCommands::setupOnScreen() const
{
    return TakeSetupSnapshot(m_state, m_page.drawer()->grid()->BodyRecords(), m_page.drawer()->choices());
}

bool SetupCommands::setupChanged() const { return setupOnScreen() != m_savedSetup; }

bool SetupCommands::mayDiscardSetup()
{
    return !setupChanged() || MayDiscardSetup(SetupName(m_window.windowTitle()), [this] { return saveSetupOnScreen(); });
}

// The question's Save keeps what is on screen: bodies typed or changed since the last OK are prepared
// first (a set-up that OK refuses has said why, and nothing is saved), then Save as.
bool SetupCommands::saveSetupOnScreen()
{
    const auto preparedAsShown = [this] {
        return m_state.hasSimulation() && m_page.drawer()->grid()->BodyRecords() == m_state.collection().CelObjDataList;
    };
    if (!preparedAsShown())
        confirm();
    return preparedAsShown() && save();
}
