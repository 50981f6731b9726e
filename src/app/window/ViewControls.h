#pragma once

#include "app/simulation/SimulationControls.h"
#include "app/state/ProgramEvents.h"

#include <QObject>

class MainMenus;
class ProgramState;
class QWidget;
class RunControl;
class SimulationPage;

// The controls over the run and the view: Start/Stop, zoom, "Reverse Orbits" and the switches of the Show
// and Miscellaneous menus, and on the Simulation tab the control panel's time-step buttons and camera
// boxes, the pan gadget, the time display and the readout. Each control calls its function over the
// state; a camera change reaches the views through ProgramEvents::cameraChanged. The stage's rule for the
// page and for the entries Start/Stop, zoom and "Reverse Orbits": they work while there is a simulation to
// act on. User-interface thread only.
class ViewControls : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose size limits the zoom.
    ViewControls(ProgramState &state, ProgramEvents &events, MainMenus &menus, SimulationPage &page, RunControl &run,
                 QWidget &window);

    // The readout shows what its four entries ask for while a simulation can be acted on.
    void refreshReadout();

private:
    void wireMenus(MainMenus &menus, RunControl &run);
    void wireSwitches(MainMenus &menus);
    void wirePage();
    void applyStage(Stage stage);
    void pan(PanDirection direction);
    void tickDrawn();
    void refreshTime();
    void viewChanged();

    ProgramState &m_state;
    ProgramEvents &m_events;
    MainMenus &m_menus;
    SimulationPage &m_page;
    QWidget &m_window;
};
