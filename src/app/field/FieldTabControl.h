#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class FieldPanel;
class ProgramState;
class QCheckBox;
class QTabWidget;
class QWidget;
class TMyGrid;

// The "Gravitational Field" tab: its page, where the field view fills the tab as the main view fills the
// Simulation tab (so that the bodies land where the main view drew them) under a drawer strip whose button
// asks for the parameters drawer; the field drawn from the bodies as they stand when the tab opens; the
// drawer's "Field" box and its check of the xy-plane; the view cleared by New and Open. Its stage rule
// (FieldTabStateFor): offered while a simulation with the field switched on exists, usable while it is
// stopped. User-interface thread only.
class FieldTabControl : public QObject {
    Q_OBJECT
public:
    // Adds the hidden tab at the end of tabs; fieldBox and grid are the drawer's.
    FieldTabControl(ProgramState &state, ProgramEvents &events, QTabWidget &tabs, QCheckBox &fieldBox, TMyGrid &grid);

    FieldPanel &panel() const { return *m_panel; }
    QWidget &page() const { return *m_page; }
    // What printing and copying capture: the field view alone, without the strip, with all its lines.
    QWidget &finishedView();
    // After the settings dialog changed the field switches: a field on show takes them at once.
    void redrawIfShown();

signals:
    // The strip's button: the user asks for the parameters drawer.
    void parametersAsked();

private:
    void buildPage();
    void applyStage(Stage stage);
    void tabChanged(int index);

    ProgramState &m_state;
    QTabWidget &m_tabs;
    QCheckBox &m_fieldBox;
    TMyGrid &m_grid;
    QWidget *m_page;
    FieldPanel *m_panel;
    int m_index;
};
