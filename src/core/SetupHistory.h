#pragma once

#include "core/DataRecords.h"

#include <cstddef>
#include <optional>
#include <vector>

// Undo and redo over the set-up's body rows (texts, colour, central mark): each drag, typed edit or preset
// pick takes the rows from one state to another, and Undo goes back a step, Redo forward again. Keeps the
// last Depth steps; Open and New start a fresh history.
class SetupHistory {
public:
    using Rows = std::vector<TCelObjData>;
    static constexpr size_t Depth = 100;

    // How a step came about: a drag on the view prepares the simulation again from the rows, an edit in
    // the grid leaves that to OK; undoing and redoing a step does the same as the step.
    enum class Kind { Edit, Drag };
    struct Step {
        Rows rows;  // what the rows become
        Kind kind = Kind::Edit;
    };

    // A change took the rows from `before` to `after`; the steps that were undone are gone. No step when
    // nothing changed.
    void record(Rows before, Rows after, Kind kind);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The step back or forward, or none.
    std::optional<Step> undo();
    std::optional<Step> redo();
    void clear();

private:
    struct Change {
        Rows before;
        Rows after;
        Kind kind;
    };
    // Takes the newest change of `from` over to `to`, giving the rows it shows that way.
    static std::optional<Step> move(std::vector<Change> &from, std::vector<Change> &to, Rows Change::*shown);

    std::vector<Change> m_undo;  // oldest first
    std::vector<Change> m_redo;
};
