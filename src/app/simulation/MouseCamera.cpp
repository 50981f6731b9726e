#include "app/simulation/MouseCamera.h"

#include "app/simulation/SimulationControls.h"

#include <algorithm>
#include <cmath>

int WheelNotches::take(int angleDelta)
{
    m_rest += angleDelta;
    const int notches = m_rest / WheelNotch;  // towards zero: what is left over waits for the next turn
    m_rest -= notches * WheelNotch;
    return notches;
}

int AngleForDrag(int startDegrees, double dyPixels)
{
    const long degrees = std::lround(startDegrees - dyPixels * DegreesPerPixel);
    return int(std::clamp(degrees, 0L, 90L));
}

void PanByPixels(ProgramState &state, QPointF delta)
{
    const TViewport2D &view = state.MainViewport;
    PanBy(state, float(delta.x() / view.width()), float(delta.y() / view.height()));
}
