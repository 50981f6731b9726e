#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class GraphsRect;
class ProgramState;
class QTabWidget;
class RunControl;

// The "Graphs" tab of the main window and when it is offered: shown while a simulation that records graphs
// exists, usable only while the run is stopped, its charts built anew for the bodies at each OK (empty until
// the run first stops), filled when a run stops (by Stop or a collision) and drawn again when the tab opens.
// It owns nothing but the tab's page, which the tab control owns. UI thread only; the charts read the
// recorded series only when a run stops, when nothing records.
class GraphsTab : public QObject {
    Q_OBJECT
public:
    // Adds the hidden, disabled tab with its empty GraphsRect at the end of tabs.
    GraphsTab(ProgramState &state, ProgramEvents &events, RunControl &run, QTabWidget &tabs);

    GraphsRect *rect() const { return m_rect; }
    int index() const { return m_index; }

    // The window changed size: charts that are recorded are drawn anew.
    void windowResized();

private:
    void prepared();
    void runningChanged(bool running);
    void applyStage(Stage stage);
    void repaint();

    ProgramState &m_state;
    QTabWidget &m_tabs;
    GraphsRect *m_rect;
    int m_index;
};
