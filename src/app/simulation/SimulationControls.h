#pragma once

#include "app/state/ProgramState.h"

#include <QtGlobal>

#include <string>

// The controls that change a prepared or running simulation between ticks: time step, variable step,
// reverse, zoom, pan, camera angle and distance, the display switches and a new window size. Each acts
// on the live collection and the camera, writes what it changes into the set-up record as well (so
// that saving keeps what is on screen), and redraws the view. Without a simulation they change nothing
// in the collection, so that no state of the window can make them fail.

inline constexpr const char *VariableTimeIntervalNotice =
    "\rWith variable time interval, the simulation speed\rdepends on the current distance between the bodies.";
inline constexpr const char *ZoomLimitMessage = QT_TRANSLATE_NOOP("SimulationControls", "Zoom limit has been reached!");

enum class HintMoment { Prepared, Changed, Running };
struct DeltaTHintTexts {
    std::string decrease;
    std::string increase;
};
// The two time-step buttons' hints with the current step: after a preparation, after a button, and after
// each tick in variable-step mode.
DeltaTHintTexts DeltaTHints(const TCelObjCollection &collection, HintMoment moment, NumberLocale locale);

enum class DeltaTChange { Increase, Decrease };
// x1.2 or x0.8 of DeltaTConstant in variable-step mode, of DeltaT otherwise.
void ChangeDeltaT(ProgramState &state, DeltaTChange change);
// Switches the variable step; switching it on shows the notice of what that means.
void SetVariableTimeInterval(ProgramState &state, bool on);
// Reverses every velocity (TCelObjCollection::ReverseOrbits); the displayed time counts down while reversed.
void SetOrbitsReversed(ProgramState &state, bool reversed);

// Zooms in by 0.9 unless a body wider than half the view lies at least partly inside the window
// (windowWidth x windowHeight, logical pixels); then the zoom-limit message and false.
bool ZoomIn(ProgramState &state, float windowWidth, float windowHeight);
void ZoomOut(ProgramState &state);
void DrawAfterScaleFactorChanged(ProgramState &state);

enum class PanDirection { Up, Down, Left, Right };
// Moves the world origin on screen by 0.05 of the view against the arrow (right moves the world left).
void Pan(ProgramState &state, PanDirection direction);
// Moves the world origin on screen by these fractions of the view's width and height, written into the
// set-up as well, and redraws.
void PanBy(ProgramState &state, float dx, float dy);

// 0..90, from the line of view to the normal; the camera takes it with or without a simulation.
void SetCameraAngle(ProgramState &state, int degrees);
void SetCameraDistance(ProgramState &state, double fraction); // of the view scale

// Redraws the view from the stored trails: after a view change, or when the window changed size.
void RedrawView(ProgramState &state);
void ResizeView(ProgramState &state, float width, float height);

// A display switch of the Show and Miscellaneous menus, written into the collection and the set-up.
void SetOption(ProgramState &state, bool TCollectionOptions::*option, bool on);
