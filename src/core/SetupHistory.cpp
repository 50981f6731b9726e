#include "core/SetupHistory.h"

void SetupHistory::record(Rows before, Rows after, Kind kind)
{
    if (before == after)
        return;
    m_redo.clear();
    m_undo.push_back({std::move(before), std::move(after), kind});
    if (m_undo.size() > Depth)
        m_undo.erase(m_undo.begin());
}

std::optional<SetupHistory::Step> SetupHistory::move(std::vector<Change> &from, std::vector<Change> &to,
                                                     Rows Change::*shown)
{
    if (from.empty())
        return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return Step{to.back().*shown, to.back().kind};
}

std::optional<SetupHistory::Step> SetupHistory::undo() { return move(m_undo, m_redo, &Change::before); }

std::optional<SetupHistory::Step> SetupHistory::redo() { return move(m_redo, m_undo, &Change::after); }

void SetupHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}
