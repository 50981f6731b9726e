#pragma once

#include <cstddef>
#include <deque>
#include <optional>

// The time steps (s) of the ticks a variable-step run has taken, so that after a reversal the following
// ticks take them again in reverse order. The closest-pair rule picks a tick's step from the positions
// at its start; run backwards from a tick's end it would pick another one, and the bodies would no longer
// retrace their path. Bounded: past MaxTicks the oldest steps are forgotten, and a retrace that reaches
// them goes on with the rule.
class StepHistory {
public:
    static constexpr size_t MaxTicks = 1'000'000;  // about three hours at a hundred ticks a second

    void clear();
    // A tick ran with this step: while retracing, the step next() gave.
    void ran(double dt);
    // The velocities were reversed: the ticks run so far are the ones to retrace, the latest first.
    void reverse();
    // The step of the next tick to retrace; none once everything is retraced.
    std::optional<double> next() const;

private:
    std::deque<double> m_ran;        // oldest first
    std::deque<double> m_toRetrace;  // the next one last
};
