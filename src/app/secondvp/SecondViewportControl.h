#pragma once

#include "app/state/ProgramState.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QWidget;
class RunControl;
class SimulationPage;
class TFormSecondVP;

// What the main window does with the second window: the drawer's "Show" switch, the window made on the
// first confirmation that asks for it and shown again at each, closed by New, Open and the next
// confirmation, hidden while another tab than "Simulation" is open (shown again with its trails), fed
// every tick and redrawn after a camera change. User-interface thread only.
class SecondViewportControl : public QObject {
    Q_OBJECT
public:
    // Connects to the drawer's group "Second Viewport", the tabs, the run loop's ticks and the camera
    // boxes; the camera boxes' own handlers must be connected before, so the camera has changed first.
    SecondViewportControl(ProgramState &state, SimulationPage &page, QTabWidget &tabs, RunControl &run,
                          QWidget *mainWindow);

    // Null until a confirmation first asked for the window.
    TFormSecondVP *window() const { return m_window; }

    // New, Open and the start of a confirmation: the window goes, its view is rebuilt at the next show.
    void closeWindow();
    // After a successful OK: the central-body choice kept in the collection, and the window shown when
    // the second view is switched on.
    void showAfterConfirm();
    // New, Open and the background chooser gave the main view a new star picture: the second view takes
    // the same, at once when it shows.
    void followBackground();

    // The "Show" box: whether the next confirmation shows the window.
    void CbSecondVPChange(bool checked);

private:
    void tabChanged(int index);
    void tickDrawn();
    void cameraChanged();
    bool windowShows() const;

    ProgramState &m_state;
    QCheckBox &m_show;
    QComboBox &m_centralBody;
    QWidget *m_mainWindow;
    TFormSecondVP *m_window = nullptr;
};
