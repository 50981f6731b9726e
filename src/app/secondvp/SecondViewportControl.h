#pragma once

#include "app/state/ProgramEvents.h"
#include "app/state/ProgramState.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QWidget;
class RunControl;
class TFormSecondVP;

// What the main window does with the second window: the drawer's "Show" switch, the window made on the
// first confirmation that asks for it and shown again at each, closed by New, Open and the next
// confirmation, hidden while another tab than "Simulation" is open (shown again with its trails), fed
// every tick and redrawn after a camera change. User-interface thread only.
class SecondViewportControl : public QObject {
    Q_OBJECT
public:
    // Connects to the drawer's "Show" box and "Central Body" list, the tabs (the first is "Simulation"), the
    // run loop's ticks and the program's events. The window opens beside the main view, left of a readout
    // readoutWidth wide.
    SecondViewportControl(ProgramState &state, ProgramEvents &events, QCheckBox &show, QComboBox &centralBody,
                          QTabWidget &tabs, RunControl &run, int readoutWidth, QWidget *mainWindow);

    // Null until a confirmation first asked for the window.
    TFormSecondVP *window() const { return m_window; }

    // The background chooser gave the main view a new star picture: the second view takes the same, at
    // once when it shows.
    void followBackground();

    // The "Show" box: whether the next confirmation shows the window.
    void CbSecondVPChange(bool checked);

private:
    // New, Open and the start of a confirmation: the window goes, its view is rebuilt at the next show.
    void closeWindow();
    // After a successful OK: the central-body choice kept in the collection, and the window shown when
    // the second view is switched on.
    void showAfterConfirm();
    void tabChanged(int index);
    void tickDrawn();
    void cameraChanged();
    bool windowShows() const;

    ProgramState &m_state;
    QCheckBox &m_show;
    QComboBox &m_centralBody;
    int m_readoutWidth;
    QWidget *m_mainWindow;
    TFormSecondVP *m_window = nullptr;
};
