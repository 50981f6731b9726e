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
    m_secondVP->closeWindow();
    const SetupControls controls = NewSimulation(*m_state);
    m_secondVP->followBackground();
    resetWindow();
    showControls(controls);
    m_page->controlPanel()->setCamera(controls.angleDegrees, controls.distanceFraction);
    setWindowTitle(UntitledCaption);
    m_page->openDrawer();
    m_page->view()->update();
}

void TForm1::ActionOpenExecute()
{
    m_secondVP->closeWindow();
    m_state->SimulationPrepared = false;
    TabControl1->setCurrentIndex(TabSimulation);
    m_page->openDrawer();
    ActionEnable(false);
    const QString path =
        m_services.fileDialogs.choose(OpenSimDialog, m_services.folders.activitiesFolder(), this);
    if (path.isEmpty())
        return;
    resetWindow();
    ResetForOpen(*m_state, BackgroundChoice::DrawNew);
    m_secondVP->followBackground();
    fillFromFile(path, OpenSimulation(*m_state, path), true);
}

void TForm1::OpenParamString(const QString &fileName)
{
    m_secondVP->closeWindow();
    resetWindow();
    // New has just drawn a star picture.
    ResetForOpen(*m_state, BackgroundChoice::Keep);
    fillFromFile(fileName, OpenSimulation(*m_state, fileName), false);
}

void TForm1::ActionSaveExecute()
{
    const QString proposed = ProposedSaveName(windowTitle(), m_services.folders);
    const QString path = m_services.fileDialogs.choose(SaveSimDialog, proposed, this);
    if (path.isEmpty())
        return;
    const SaveOutcome outcome = SaveSimulation(*m_state, path);
    if (outcome.saved)
        setWindowTitle(outcome.caption);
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

void TForm1::fillFromFile(const QString &path, const OpenOutcome &outcome, bool alsoHtm)
{
    setWindowTitle(outcome.caption);
    m_export->gridFilled();
    if (outcome.read) {
        const auto search = alsoHtm ? ActivitesViewer::PageSearch::HtmlThenHtm : ActivitesViewer::PageSearch::HtmlOnly;
        TabControl1->setTabVisible(TabActivities, m_activities->showPagesBeside(path, search));
    }
    ParametersDrawer *drawer = m_page->drawer();
    // A file that could not be read leaves the reset window: two empty rows to start from.
    if (outcome.read)
        drawer->grid()->DataFromSimDataToGrid(m_state->SimulationData);
    showControls(outcome.controls);
    m_page->controlPanel()->setCamera(outcome.controls.angleDegrees, outcome.controls.distanceFraction);
    drawer->okButton()->setFocus();
    m_page->view()->update();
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
