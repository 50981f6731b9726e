#pragma once

#include "core/NumberLocale.h"
#include "core/TCelObjCollection.h"

class GraphsRect;
class QTabWidget;

// The "Graphs" tab of the main window and when it is offered: shown exactly when the prepared simulation
// records graphs, usable only while the run is stopped, filled when a run stops (by Stop or a collision),
// hidden by New and Open until the next OK with graphs. It owns nothing but the tab's page, which the tab control owns.
// UI thread only; the charts read the recorded series only in runningChanged(false), when nothing records.
class GraphsTab {
public:
    // Adds the hidden, disabled tab with its empty GraphsRect at the end of tabs.
    GraphsTab(QTabWidget &tabs, NumberLocale locale);

    GraphsRect *rect() const { return m_rect; }
    int index() const { return m_index; }
    bool isCurrent() const;

    // After a successful OK: the tab follows ShowGraph, and with it the charts are built anew for these
    // bodies (empty until the run first stops).
    void prepared(TCelObjCollection &collection);
    // Start disables the tab; a stop or a collision's stop fills the charts and enables it.
    void runningChanged(bool running, const TCelObjCollection &collection);
    // The tab is opened, or the window changed size while graphs are recorded: the charts are drawn anew.
    void repaint();

private:
    QTabWidget &m_tabs;
    GraphsRect *m_rect;
    int m_index;
};
