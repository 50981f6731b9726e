#pragma once

#include "app/state/ProgramEvents.h"
#include "core/SetupHistory.h"

#include <QObject>

class QAction;
class TMyGrid;

// "Undo" and "Redo" of the Edit menu over the grid's rows: every change of the rows becomes a step (a
// typed edit, a body picked from the name list, a row added or deleted, and a drag on the view, which
// the view reports as one), until the next New or Open. A step a drag made prepares the simulation again
// when it is undone or redone, as the drag did (`dragStepApplied`); the others change the grid only.
// The entries work while nothing runs and there is a step to take. User-interface thread only.
class SetupUndo : public QObject {
    Q_OBJECT
public:
    SetupUndo(ProgramEvents &events, TMyGrid &grid, QAction &undo, QAction &redo, QObject *parent);

    // A drag took the rows from `before` to `after` (the grid shows `after` already).
    void recordDrag(const SetupHistory::Rows &before, const SetupHistory::Rows &after);

    void undo();
    void redo();

signals:
    void dragStepApplied();

private:
    void rowsChanged();
    void apply(const std::optional<SetupHistory::Step> &step);
    void restart();
    void refreshEntries();

    TMyGrid &m_grid;
    QAction &m_undo;
    QAction &m_redo;
    SetupHistory m_history;
    SetupHistory::Rows m_shown;  // the rows as the history last saw them
    Stage m_stage = Stage::Empty;
};
