#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class ProgramState;
class QAction;
class QWidget;

// The Show menu's entries that change how the main view draws, not the set-up: "Names" (each body's
// name beside it, the body at its true size and never below 4 pixels), "Marks as Dots" (start and
// periodic marks as dots in the body's colour, kept through every change of the view) and "Clear
// Trails" (trails and marks wiped, running or stopped, the set-up and the time left alone). The two
// switches take effect at once and hold for every later simulation; "Clear Trails" works while there is
// a simulation to act on. User-interface thread only.
class ViewDisplayEntries : public QObject {
    Q_OBJECT
public:
    struct Entries {
        QAction &names;
        QAction &marksAsDots;
        QAction &clearTrails;
    };
    ViewDisplayEntries(ProgramState &state, ProgramEvents &events, Entries entries, QWidget &view);

private:
    void redraw();

    ProgramState &m_state;
    QWidget &m_view;
};
