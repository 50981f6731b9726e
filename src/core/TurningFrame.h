#pragma once

#include "core/TMYPoint3D.h"

#include <cmath>

// A view that turns about the z-axis with a pair of bodies, so that the line from one (the primary) to the
// other (the view's central body) keeps pointing along +x: a frame co-rotating with that pair, in which a
// Trojan's tadpole, a horseshoe orbit or the Moon's loops about the Sun-Earth line stand still enough to
// be seen. The turn of a line is x' = x cos t + y sin t, y' = -x sin t + y cos t, z' = z, with t the angle
// of the line's projection on the xy-plane. A line along z has no such angle: the view then does not turn.
class FrameTurn {
public:
    FrameTurn() = default;  // no turn: positions stay as they are, bit for bit

    static FrameTurn along(const TMYPoint3D &line)
    {
        const double length = std::hypot(line.X, line.Y);
        if (!(length > 0.0) || !std::isfinite(length))
            return {};
        return FrameTurn(line.X / length, line.Y / length);
    }

    TMYPoint3D operator()(const TMYPoint3D &p) const
    {
        if (!m_turns)
            return p;
        return {m_cos * p.X + m_sin * p.Y, m_cos * p.Y - m_sin * p.X, p.Z};
    }

private:
    FrameTurn(double cosine, double sine) : m_turns(true), m_cos(cosine), m_sin(sine) {}

    bool m_turns = false;
    double m_cos = 1.0;
    double m_sin = 0.0;
};
