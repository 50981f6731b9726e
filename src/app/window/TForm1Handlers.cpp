#include "app/window/TForm1.h"

#include "app/export/ExportEntries.h"
#include "app/graphs/GraphsTab.h"
#include "app/secondvp/SecondViewportControl.h"
#include "app/simulation/Preparation.h"
#include "app/simulation/SimulationControls.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "app/window/ViewportWidget.h"
#include "core/WriteOrbitData.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

void TForm1::btOKClick()
{
    TMyGrid *grid = m_page->drawer()->grid();
    grid->ConvertToDefaultLocale();
    if (!grid->GridDataOK())
        return;
    const SetupControls controls = readControls();
    const PreparationOutcome outcome = ConfirmSetup(*m_state, grid->BodyRecords(), controls);
    m_page->drawer()->setCenterOfWindow(outcome.centerOfWindow);
    refreshFieldTab();
    m_page->view()->update();
    if (!outcome.ok) {
        m_page->drawer()->focusDriftText(FirstBadDriftText(controls, m_state->locale));
        return;
    }
    showPreparedState(outcome);
    KeepPreparedDefaults(m_savedSetup, setupOnScreen());
    m_page->closeDrawer();
    m_secondVP->showAfterConfirm();
}

void TForm1::showPreparedState(const PreparationOutcome &outcome)
{
    m_menus->MnOrbitProjec->setEnabled(outcome.orbitProjectionEnabled);
    if (!outcome.orbitProjectionEnabled)
        m_menus->MnOrbitProjec->setChecked(false);
    m_page->drawer()->setFieldEnabled(outcome.fieldEnabled);
    ControlPanel *panel = m_page->controlPanel();
    panel->show();
    m_page->panGadget()->show();
    panel->setDeltaTHints({outcome.decreaseHint, outcome.increaseHint});
    panel->showRunning(false);
    panel->setCamera(panel->SpinBox1->value(), outcome.distanceFraction);
    m_menus->MnReverseOrbits->setChecked(false);
    ActionEnable(true);
    m_export->gridFilled();
    refreshTime();
    m_graphs->prepared(m_state->collection());
}

void TForm1::ActionEnable(bool enable)
{
    for (QAction *action : {m_menus->ActionSave, m_menus->ActionZoomIn, m_menus->ActionZoomOut,
                            m_menus->ActionStartStop, m_menus->MnReverseOrbits})
        action->setEnabled(enable);
    ControlPanel *panel = m_page->controlPanel();
    for (QToolButton *button :
         {panel->BtnStartStop, panel->BtnZoomIn, panel->BtnZoomOut, panel->BtnDecDeltaT, panel->BtnIncDeltaT})
        button->setEnabled(enable);
    m_menus->MnChangeBg->setEnabled(enable && m_state->collection().Options.ShowStarBKG);
    m_page->panGadget()->setArrowsEnabled(enable);
    m_export->setSimulationControls(enable);
    enableDialogEntries(enable);
    panel->SpinBox1->setVisible(enable);
    panel->SpinBox2->setVisible(enable);
    panel->adjustSize();
}

void TForm1::MultiView1Shown()
{
    ActionEnable(false);
    m_page->readout()->hide();
}

void TForm1::MultiView1Hidden()
{
    if (!m_state->SimulationPrepared) {
        // Nothing to control yet: the way back to the set-up is the drawer's button.
        m_page->drawerButton()->setFocus();
        return;
    }
    ActionEnable(true);
    refreshReadout();
}

void TForm1::runningChanged(bool running)
{
    m_page->controlPanel()->showRunning(running);
    m_page->drawerButton()->setEnabled(!running);
    enableDialogEntries(true);
    refreshFieldTab();
    m_menus->FileMenu->menuAction()->setEnabled(!running);
    for (QAction *action : m_menus->FileMenu->actions())
        action->setEnabled(!running && (action != m_menus->ActionSave || m_state->hasSimulation()));
    m_graphs->runningChanged(running, m_state->collection());
    m_export->setRunning(running);
}

void TForm1::tickDrawn()
{
    TCelObjCollection &c = m_state->collection();
    refreshTime();
    if (c.Options.VarDt)
        m_page->controlPanel()->setDeltaTHints(DeltaTHints(c, HintMoment::Running, m_state->locale));
    if (c.ShowSomeOrbitData && m_page->readout()->isVisible())
        m_page->readout()->showLines(WriteOrbitData(c, m_state->locale), m_page->view()->height());
    m_page->view()->update();
}

void TForm1::refreshTime()
{
    const TCelObjCollection &c = m_state->collection();
    TimeDisplay *time = m_page->timeDisplay();
    // The "Time" entry shows and hides it before the first OK too; only a prepared run has a time to write.
    time->setVisible(c.Options.ShowTime);
    if (!c.Options.ShowTime)
        return;
    if (m_state->SimulationPrepared)
        time->setText(QString::fromStdString(m_state->MainViewport.TimeText(m_state->locale)));
    m_page->placeReadout();
}

void TForm1::refreshReadout()
{
    TCelObjCollection &c = m_state->collection();
    c.ShowSomeOrbitData = OrbitDataToShow(c.Options);
    OrbitReadout *readout = m_page->readout();
    const bool visible = c.ShowSomeOrbitData && m_state->hasSimulation() && !m_page->isDrawerOpen();
    readout->setVisible(visible);
    if (!visible)
        return;
    readout->showLines(WriteOrbitData(c, m_state->locale), m_page->view()->height());
    m_page->placeReadout();
}
