#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "core/TCelObjCollection.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <array>

// The program-wide state every part of the program reaches through the main window: the set-up record,
// the camera, the main viewport with its live collection, the field view's viewport, and the flags that
// say where the user is on the road from a set-up to a run (the stage, Stage.h, follows from them).
// User-interface thread only (the background axes task reads the viewport under the drawing lock).
class ProgramState {
public:
    static constexpr int PeriodicFlagCount = 10;

    explicit ProgramState(NumberLocale locale, float formScale = 1.0f);
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    NumberLocale locale;
    float FormScale;                 // device pixels per logical pixel of the main window
    bool SimulationPrepared = false;  // OK built the collection; New and Open clear it
    bool VarDtHintPending = true;     // the variable-time-interval notice is still to be shown once
    std::array<bool, PeriodicFlagCount> PeriodicPositionFlags;
    TCamera2D Camera;
    TSimulationData SimulationData;
    TViewport2D MainViewport;
    TViewport2D FieldViewport;  // the field is computed from the main collection; its own stays empty

    TCelObjCollection &collection() { return MainViewport.MyCelObjCollection; }
    const TCelObjCollection &collection() const { return MainViewport.MyCelObjCollection; }
    // A simulation exists that the controls may act on: prepared, with bodies.
    bool hasSimulation() const { return SimulationPrepared && !collection().AllCelObj.empty(); }
    bool isRunning() const { return MainViewport.TimerViewPort.isActive(); }
};
