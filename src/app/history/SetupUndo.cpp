#include "app/history/SetupUndo.h"

#include "input/InputGrid.h"

#include <QAction>
#include <QTimer>

SetupUndo::SetupUndo(ProgramEvents &events, TMyGrid &grid, QAction &undo, QAction &redo, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_undo(undo)
    , m_redo(redo)
    , m_shown(grid.TableRows())
{
    connect(&grid, &TMyGrid::rowsChanged, this, &SetupUndo::rowsChanged);
    connect(&undo, &QAction::triggered, this, &SetupUndo::undo);
    connect(&redo, &QAction::triggered, this, &SetupUndo::redo);
    connect(&events, &ProgramEvents::setupReplaced, this, &SetupUndo::restart);
    connect(&events, &ProgramEvents::stageChanged, this, [this](Stage stage) {
        m_stage = stage;
        refreshEntries();
    });
    refreshEntries();
}

void SetupUndo::recordDrag(const SetupHistory::Rows &before, const SetupHistory::Rows &after)
{
    m_history.record(before, after, SetupHistory::Kind::Drag);
    m_shown = after;
    refreshEntries();
}

void SetupUndo::undo() { apply(m_history.undo()); }

void SetupUndo::redo() { apply(m_history.redo()); }

// The grid announces its changes once after the event that made them; what differs from the rows last
// seen is a step.
void SetupUndo::rowsChanged()
{
    SetupHistory::Rows now = m_grid.TableRows();
    m_history.record(m_shown, now, SetupHistory::Kind::Edit);
    m_shown = std::move(now);
    refreshEntries();
}

void SetupUndo::apply(const std::optional<SetupHistory::Step> &step)
{
    if (!step)
        return;
    // Noted first: the grid's announcement of these rows is then no new step.
    m_shown = step->rows;
    m_grid.setTableRows(step->rows);
    refreshEntries();
    // Under the open drawer the rows wait for OK, as typed ones do.
    if (step->kind == SetupHistory::Kind::Drag && m_stage == Stage::Prepared)
        emit dragStepApplied();
}

// New and Open announce the replaced set-up before they fill the grid: the rows they leave are taken
// once they are done, as the history's first rows.
void SetupUndo::restart()
{
    m_history.clear();
    refreshEntries();
    QTimer::singleShot(0, this, [this] { m_shown = m_grid.TableRows(); });
}

void SetupUndo::refreshEntries()
{
    const bool usable = NotRunning.contains(m_stage);
    m_undo.setEnabled(usable && m_history.canUndo());
    m_redo.setEnabled(usable && m_history.canRedo());
}
