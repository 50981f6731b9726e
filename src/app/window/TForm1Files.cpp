#include "app/window/TForm1.h"

#include "app/activities/ActivitesViewer.h"
#include "app/export/ExportEntries.h"
#include "app/files/FileCommands.h"
#include "app/secondvp/SecondViewportControl.h"
#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "app/window/ViewportWidget.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

void TForm1::ActionNewSimExecute()
{
    if (mayDiscardSetup())
        newSimulation();
}

void TForm1::newSimulation()
{
    m_secondVP->closeWindow();
    const SetupControls controls = NewSimulation(*m_state);
    m_secondVP->followBackground();
    resetWindow();
    showControls(controls);
    m_page->controlPanel()->setCamera(controls.angleDegrees, controls.distanceFraction);
    setWindowTitle(UntitledCaption);
    m_page->openDrawer();
    m_page->view()->update();
    m_savedSetup = setupOnScreen();
}

// A cancelled dialog leaves everything as it was: a stopped run goes on from where it stopped.
void TForm1::ActionOpenExecute()
{
    const QString path =
        m_services.fileDialogs.choose(OpenSimDialog, m_services.folders.activitiesFolder(), this);
    if (!path.isEmpty())
        openFile(path, OpenRoad::Dialog);
}

void TForm1::OpenParamString(const QString &fileName) { openFile(fileName, OpenRoad::CommandLine); }

void TForm1::openFile(const QString &path, OpenRoad road)
{
    const bool commandLine = road == OpenRoad::CommandLine;
    OpenedFile file =
        ReadSimulation(*m_state, path, commandLine ? ReaderChoice::SimxUnlessSim : ReaderChoice::ExactExtension);
    // A file that cannot be read has said why; the window, the set-up and the caption stay as they were.
    if (!file.read || !mayDiscardSetup())
        return;
    m_secondVP->closeWindow();
    resetWindow();
    const SetupControls controls =
        TakeOpenedFile(*m_state, std::move(file), commandLine ? BackgroundChoice::Keep : BackgroundChoice::DrawNew);
    m_secondVP->followBackground();
    setWindowTitle(CaptionFor(path));
    m_export->gridFilled();
    const auto search = commandLine ? ActivitesViewer::PageSearch::HtmlOnly : ActivitesViewer::PageSearch::HtmlThenHtm;
    TabControl1->setTabVisible(TabActivities, m_activities->showPagesBeside(path, search));
    ParametersDrawer *drawer = m_page->drawer();
    drawer->grid()->DataFromSimDataToGrid(m_state->SimulationData);
    showControls(controls);
    m_page->controlPanel()->setCamera(controls.angleDegrees, controls.distanceFraction);
    drawer->okButton()->setFocus();
    m_page->view()->update();
    m_savedSetup = setupOnScreen();
}

bool TForm1::ActionSaveExecute()
{
    const QString proposed = ProposedSaveName(windowTitle(), m_services.folders);
    const QString path = m_services.fileDialogs.choose(SaveSimDialog, proposed, this);
    if (path.isEmpty())
        return false;
    const SaveOutcome outcome = SaveSimulation(*m_state, path, m_services.folders);
    if (!outcome.saved)
        return false;
    setWindowTitle(outcome.caption);
    // The file holds the bodies as they were prepared, whatever the grid shows since.
    m_savedSetup = TakeSetupSnapshot(*m_state, m_state->collection().CelObjDataList, m_page->drawer()->choices());
    return true;
}

SetupSnapshot TForm1::setupOnScreen() const
{
    return TakeSetupSnapshot(*m_state, m_page->drawer()->grid()->BodyRecords(), m_page->drawer()->choices());
}

bool TForm1::setupChanged() const { return setupOnScreen() != m_savedSetup; }

bool TForm1::mayDiscardSetup()
{
    return !setupChanged() || MayDiscardSetup(SetupName(windowTitle()), [this] { return saveSetupOnScreen(); });
}

// The question's Save keeps what is on screen: bodies typed or changed since the last OK are prepared
// first (a set-up that OK refuses has said why, and nothing is saved), then Save as.
bool TForm1::saveSetupOnScreen()
{
    const auto preparedAsShown = [this] {
        return m_state->hasSimulation()
               && m_page->drawer()->grid()->BodyRecords() == m_state->collection().CelObjDataList;
    };
    if (!preparedAsShown())
        btOKClick();
    return preparedAsShown() && ActionSaveExecute();
}

// What New and Open share on screen: no controls over the view, the drawer open on an empty grid,
// only the Simulation tab.
void TForm1::resetWindow()
{
    m_page->controlPanel()->hide();
    m_page->panGadget()->hide();
    m_page->timeDisplay()->hide();
    m_page->timeDisplay()->setText(QStringLiteral("0"));
    m_page->readout()->hide();
    ActionEnable(false);
    m_export->reset();
    m_activities->clearHistory();
    clearFieldTab();
    // Back on the Simulation tab first, so that hiding the others never makes one of them current.
    TabControl1->setCurrentIndex(TabSimulation);
    for (int tab : {TabActivities, TabGraphs, TabField})
        TabControl1->setTabVisible(tab, false);
    m_page->drawer()->grid()->ResetGrid();
    m_page->openDrawer();
}

SetupControls TForm1::readControls() const
{
    SetupControls controls = m_page->drawer()->choices();
    const TCollectionOptions drawerChecks = controls.checks;
    controls.checks = m_menus->checks();
    controls.checks.ShowAxes = drawerChecks.ShowAxes;
    controls.checks.ShowCM = drawerChecks.ShowCM;
    controls.checks.ShowGraph = drawerChecks.ShowGraph;
    controls.checks.ShowField = drawerChecks.ShowField;
    controls.checks.ShowStarBKG = drawerChecks.ShowStarBKG;
    return controls;
}

void TForm1::showControls(const SetupControls &controls)
{
    m_page->drawer()->showChoices(controls);
    m_menus->setChecks(controls.checks);
    m_menus->MnOrbitProjec->setEnabled(controls.orbitProjectionEnabled);
    m_menus->MnReverseOrbits->setChecked(false);
}
