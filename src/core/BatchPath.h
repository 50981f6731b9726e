#pragma once

#include "core/TMYPoint3D.h"

#include <cstddef>
#include <vector>

// Where the bodies were (m, as integrated, before the view's origin is taken off) every few steps of one
// batch of integration steps, so that a trail can follow a path that turns within one timer tick. The
// integrator records into it as it steps and only reads its own state to do so: the integration is the
// same with or without it. The batch's last step is not among the points; the tick's end sample is.
class BatchPath {
public:
    static constexpr int StepsBetweenPoints = 15;

    // Empties the path for a batch of `bodies` bodies and up to maxSteps steps of dt seconds; allocates
    // only when a batch needs more room than any batch before.
    void start(size_t bodies, int maxSteps, double dt);
    // Whether the positions after step number `step` (1 = the first of the batch) are one of the points.
    bool wants(int step) const { return step % StepsBetweenPoints == 0 && step < m_maxSteps; }
    // The positions after step number `step`, from the integrator's packed coordinates (one per body).
    void record(int step, const double *x, const double *y, const double *z);
    // The batch ended after stepsDone steps (fewer than asked at a collision); points after it are dropped.
    void finish(int stepsDone);

    size_t bodies() const { return m_bodies; }
    size_t points() const { return m_points; }
    TMYPoint3D position(size_t point, size_t body) const;
    // How long before the batch's end the point was passed (s).
    double timeBeforeEnd(size_t point) const { return (m_stepsDone - m_steps[point]) * m_dt; }

private:
    size_t m_bodies = 0;
    size_t m_points = 0;
    int m_maxSteps = 0;
    int m_stepsDone = 0;
    double m_dt = 0.0;  // s
    std::vector<int> m_steps;  // the step number of each point
    std::vector<double> m_x, m_y, m_z;  // [point * bodies + body]
};
