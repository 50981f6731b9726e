#include "core/StepHistory.h"

#include <utility>

void StepHistory::clear()
{
    m_ran.clear();
    m_toRetrace.clear();
}

void StepHistory::ran(double dt)
{
    if (!m_toRetrace.empty())
        m_toRetrace.pop_back();
    m_ran.push_back(dt);
    if (m_ran.size() > MaxTicks)
        m_ran.pop_front();
}

void StepHistory::reverse()
{
    // The ticks run become the ones to retrace; those still to retrace (from the one whose step the next
    // tick was to take) are what the new direction has already run.
    std::swap(m_ran, m_toRetrace);
}

std::optional<double> StepHistory::next() const
{
    if (m_toRetrace.empty())
        return std::nullopt;
    return m_toRetrace.back();
}
