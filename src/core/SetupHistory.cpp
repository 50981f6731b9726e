#include "core/SetupHistory.h"

void SetupHistory::record(Rows before, Rows after, Kind kind)
{
    if (before == after)
        return;
    m_redo.clear();
    m_undo.push_back({std::move(before), std::move(after), kind});
    if (m_undo.size() > Depth)
        m_undo.pop_front();
}

std::optional<SetupHistory::Step> SetupHistory::undo()
{
    if (m_undo.empty())
        return std::nullopt;
    Change change = std::move(m_undo.back());
    m_undo.pop_back();
    Step step{change.before, change.kind};
    m_redo.push_back(std::move(change));
    return step;
}

std::optional<SetupHistory::Step> SetupHistory::redo()
{
    if (m_redo.empty())
        return std::nullopt;
    Change change = std::move(m_redo.back());
    m_redo.pop_back();
    Step step{change.after, change.kind};
    m_undo.push_back(std::move(change));
    return step;
}

void SetupHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}
