#pragma once

#include "app/state/ProgramState.h"

#include <QPointF>

// The mouse on the main view as a camera: the wheel zooms as the zoom buttons do, dragging empty space up
// and down turns the camera angle, dragging with the right (or middle) button moves the picture. The
// angle goes through the angle box and the zoom through the zoom actions, so that they follow; these
// functions only turn the mouse's movements into the controls' steps.

// One notch of an ordinary wheel.
inline constexpr int WheelNotch = 120;
// Degrees of camera angle per pixel dragged: the whole 90 degrees in 180 pixels.
inline constexpr double DegreesPerPixel = 0.5;

// Counts whole wheel notches out of the wheel's eighths of a degree; a touchpad's small steps add up to
// notches too. Positive notches roll away from the user, which zooms in.
class WheelNotches {
public:
    int take(int angleDelta);
    void reset() { m_rest = 0; }

private:
    int m_rest = 0;
};

// The angle box's value for a drag that started at startDegrees and has moved dy pixels down the screen:
// up tilts the plane away (a larger angle), within 0 to 90.
int AngleForDrag(int startDegrees, double dyPixels);

// Moves the picture by a mouse movement of `delta` pixels (the world follows the mouse) and writes the new
// origin into the set-up, as the pan arrows do; nothing without a simulation.
void PanByPixels(ProgramState &state, QPointF delta);
