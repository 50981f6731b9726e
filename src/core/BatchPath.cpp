#include "core/BatchPath.h"

#include <algorithm>

void BatchPath::start(size_t bodies, int maxSteps, double dt)
{
    m_bodies = bodies;
    m_points = 0;
    m_maxSteps = maxSteps;
    m_stepsDone = 0;
    m_dt = dt;
    const size_t room = static_cast<size_t>(std::max(maxSteps, 0) / StepsBetweenPoints);
    if (m_steps.size() < room)
        m_steps.resize(room);
    if (m_x.size() < room * bodies)
        for (auto *v : {&m_x, &m_y, &m_z})
            v->resize(room * bodies);
}

void BatchPath::record(int step, const double *x, const double *y, const double *z)
{
    const size_t at = m_points * m_bodies;
    std::copy(x, x + m_bodies, m_x.begin() + at);
    std::copy(y, y + m_bodies, m_y.begin() + at);
    std::copy(z, z + m_bodies, m_z.begin() + at);
    m_steps[m_points++] = step;
}

void BatchPath::finish(int stepsDone)
{
    m_stepsDone = stepsDone;
    while (m_points > 0 && m_steps[m_points - 1] >= stepsDone)
        --m_points;
}

TMYPoint3D BatchPath::position(size_t point, size_t body) const
{
    const size_t at = point * m_bodies + body;
    return {m_x[at], m_y[at], m_z[at]};
}
