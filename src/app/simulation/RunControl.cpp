#include "app/simulation/RunControl.h"

#include "core/MessageSink.h"
#include "render/RunLoopDrawing.h"

RunControl::RunControl(ProgramState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
    connect(&m_state.MainViewport.TimerViewPort, &QTimer::timeout, this, &RunControl::RunSimulation);
}

void RunControl::ActionStartStopExecute()
{
    QTimer &timer = m_state.MainViewport.TimerViewPort;
    if (timer.isActive())
        timer.stop();
    else if (m_state.hasSimulation())
        timer.start();
    else
        return;
    emit runningChanged(timer.isActive());
}

TickResult RunControl::RunSimulation()
{
    if (!m_state.hasSimulation()) {
        // A timer event queued before New or Open: nothing is left to run.
        m_state.MainViewport.TimerViewPort.stop();
        return {};
    }
    TCelObjCollection &c = m_state.collection();
    const TickResult tick = RunAndDrawTick(m_state.Camera, c, m_state.MainViewport);
    if (tick.failed()) {
        // The run cannot go on: it stops as at a collision, the last picture stays.
        HandleCollision();
        InfoErrorDialog(tick.failure);
        return tick;
    }
    emit ticked();
    if (tick.collided) {
        emit collided(tick.collObj1, tick.collObj2);
        HandleCollision();
        InfoOKDialog(tr("%1 and %2 have collided! Simulation stopped.")
                         .arg(QString::fromStdString(c.AllCelObj[size_t(tick.collObj1)].ObjName),
                              QString::fromStdString(c.AllCelObj[size_t(tick.collObj2)].ObjName))
                         .toStdString());
    }
    return tick;
}

void RunControl::HandleCollision()
{
    m_state.MainViewport.TimerViewPort.stop();
    emit runningChanged(false);
}
