#pragma once

#include "app/state/ProgramState.h"
#include "core/RunLoop.h"

#include <QObject>

// The run loop of the main viewport: start and stop, one tick per timer event (1500 steps, then the
// drawing), and the stop at a collision with its message. The window listens to the signals to switch
// its controls; a test drives the same functions without any window.
class RunControl : public QObject {
    Q_OBJECT
public:
    explicit RunControl(ProgramState &state, QObject *parent = nullptr);

    // Starts a prepared simulation or stops a running one; nothing happens without a simulation.
    void ActionStartStopExecute();
    // One tick: the steps up to a collision, the drawing, and at a collision the stop and its message; a
    // run whose numbers stopped being finite stops with the reason.
    TickResult RunSimulation();
    void HandleCollision();

signals:
    // After start, stop and a collision's stop; the window switches its controls before any message.
    void runningChanged(bool running);
    // After each tick's drawing: time, readout and view are to be refreshed.
    void ticked();
    // Bodies a and b (numbers in the collection) have met; the stop follows.
    void collided(int a, int b);

private:
    ProgramState &m_state;
};
