#include "app/window/ViewControls.h"

#include "app/simulation/Preparation.h"
#include "app/simulation/RunControl.h"
#include "app/simulation/SimulationControls.h"
#include "app/state/ProgramState.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "core/WriteOrbitData.h"

#include "input/InputGrid.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>

ViewControls::ViewControls(ProgramState &state, ProgramEvents &events, MainMenus &menus, SimulationPage &page,
                           RunControl &run, QWidget &window)
    : QObject(&window)
    , m_state(state)
    , m_events(events)
    , m_menus(menus)
    , m_page(page)
    , m_window(window)
{
    wireMenus(menus, run);
    wireSwitches(menus);
    wirePage();
    connect(&run, &RunControl::runningChanged, page.controlPanel(), &ControlPanel::showRunning);
    connect(&run, &RunControl::ticked, this, &ViewControls::tickDrawn);
    connect(&events, &ProgramEvents::prepared, this, &ViewControls::refreshTime);
    connect(&events, &ProgramEvents::stageChanged, this, &ViewControls::applyStage);
    connect(&events, &ProgramEvents::cameraChanged, this, &ViewControls::viewChanged);
}

void ViewControls::applyStage(Stage stage)
{
    EnableIn(stage, WithSimulation,
             {m_menus.ActionStartStop, m_menus.ActionZoomIn, m_menus.ActionZoomOut, m_menus.MnReverseOrbits,
              m_menus.ActionIncDeltaT, m_menus.ActionDecDeltaT});
    EnableIn(stage, NotRunning, {m_menus.ActionParameters});
    m_page.applyStage(stage);
    refreshReadout();
}

void ViewControls::wireMenus(MainMenus &menus, RunControl &run)
{
    connect(menus.ActionStartStop, &QAction::triggered, &run, &RunControl::ActionStartStopExecute);
    connect(menus.ActionZoomIn, &QAction::triggered, this, [this] {
        if (ZoomIn(m_state, float(m_window.width()), float(m_window.height())))
            viewChanged();
    });
    connect(menus.ActionZoomOut, &QAction::triggered, this, [this] {
        ZoomOut(m_state);
        viewChanged();
    });
    connect(menus.MnReverseOrbits, &QAction::triggered, this,
            [this](bool checked) { SetOrbitsReversed(m_state, checked); });
    // From the keyboard the drawer opens with the focus in its grid, and closes with it on the view.
    connect(menus.ActionParameters, &QAction::triggered, this, [this] {
        if (m_page.isDrawerOpen()) {
            m_page.closeDrawer();
            m_page.view()->setFocus(Qt::ShortcutFocusReason);
        } else {
            m_page.openDrawer();
            m_page.drawer()->grid()->setFocus(Qt::ShortcutFocusReason);
        }
    });
}

void ViewControls::wireSwitches(MainMenus &menus)
{
    const QAction *readoutEntries[] = {menus.MnSpeed, menus.MnAcc, menus.MnDist, menus.MnEnergy};
    for (const auto &[action, option] : menus.switchEntries()) {
        const bool readout = std::find(std::begin(readoutEntries), std::end(readoutEntries), action) != std::end(readoutEntries);
        connect(action, &QAction::triggered, this, [this, option = option, readout](bool checked) {
            if (option == &TCollectionOptions::VarDt) {
                SetVariableTimeInterval(m_state, checked);
                return;
            }
            SetOption(m_state, option, checked);
            if (option == &TCollectionOptions::ShowTime)
                refreshTime();
            if (readout)
                refreshReadout();
        });
    }
}

void ViewControls::wirePage()
{
    ControlPanel *panel = m_page.controlPanel();
    connect(panel, &ControlPanel::deltaTChanged, this, [this, panel](DeltaTChange change) {
        ChangeDeltaT(m_state, change);
        panel->setDeltaTHints(DeltaTHints(m_state.collection(), HintMoment::Changed, m_state.locale));
    });
    // The camera has changed before the signal, so every view that follows it may redraw in any order.
    connect(panel, &ControlPanel::angleChanged, this, [this](int degrees) {
        SetCameraAngle(m_state, degrees);
        emit m_events.cameraChanged();
    });
    connect(panel, &ControlPanel::distanceChanged, this, [this](double fraction) {
        SetCameraDistance(m_state, fraction);
        emit m_events.cameraChanged();
    });
    connect(m_page.panGadget(), &PanGadget::panClicked, this, &ViewControls::pan);
    connect(m_page.view(), &ViewportWidget::arrowPressed, this, [this](int key) {
        const std::pair<int, PanDirection> directions[] = {{Qt::Key_Up, PanDirection::Up},
                                                           {Qt::Key_Down, PanDirection::Down},
                                                           {Qt::Key_Left, PanDirection::Left},
                                                           {Qt::Key_Right, PanDirection::Right}};
        // The keys do what the arrows of the gadget do, while those can be pressed.
        for (const auto &[arrowKey, direction] : directions)
            if (arrowKey == key && m_page.panGadget()->arrow(direction)->isEnabled())
                pan(direction);
    });
    connect(m_page.view(), &ViewportWidget::resized, this, [this](QSize size) {
        ResizeView(m_state, float(size.width()), float(size.height()));
        m_page.placeReadout();
    });
}

void ViewControls::pan(PanDirection direction)
{
    Pan(m_state, direction);
    viewChanged();
}

void ViewControls::tickDrawn()
{
    TCelObjCollection &c = m_state.collection();
    refreshTime();
    if (c.Options.VarDt)
        m_page.controlPanel()->setDeltaTHints(DeltaTHints(c, HintMoment::Running, m_state.locale));
    if (c.ShowSomeOrbitData && m_page.readoutWanted())
        m_page.readout()->showLines(WriteOrbitData(c, m_state.locale), m_page.view()->height());
    m_page.view()->update();
}

void ViewControls::refreshTime()
{
    const TCelObjCollection &c = m_state.collection();
    TimeDisplay *time = m_page.timeDisplay();
    const bool whiteGround = m_state.MainViewport.WhiteBackground && !c.Options.ShowStarBKG;
    time->showOn(whiteGround ? Qt::white : Qt::black);
    if (c.Options.ShowTime && m_state.SimulationPrepared)
        time->setText(QString::fromStdString(m_state.MainViewport.TimeText(m_state.locale)));
    // The "Time" entry shows and hides it before the first OK too; only a prepared run has a time to write.
    m_page.showTime(c.Options.ShowTime);
}

void ViewControls::refreshReadout()
{
    TCelObjCollection &c = m_state.collection();
    c.ShowSomeOrbitData = OrbitDataToShow(c.Options);
    OrbitReadout *readout = m_page.readout();
    const bool wanted = c.ShowSomeOrbitData && m_state.hasSimulation() && !m_page.isDrawerOpen();
    if (wanted)
        readout->showLines(WriteOrbitData(c, m_state.locale), m_page.view()->height());
    m_page.showReadout(wanted);
}

void ViewControls::viewChanged() { m_page.view()->update(); }
