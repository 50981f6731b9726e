#include "app/state/ProgramState.h"

ProgramState::ProgramState(NumberLocale numberLocale, float formScale)
    : locale(numberLocale)
    , FormScale(formScale)
    , MainViewport(TViewport2D::Kind::Main, 800.0f, 600.0f, formScale)
    , FieldViewport(TViewport2D::Kind::Field, 800.0f, 600.0f, formScale)
{
    PeriodicPositionFlags.fill(true);
    // A coarse timer may fire each tick up to 5 % late; the run keeps its pace of 100 ticks a second.
    MainViewport.TimerViewPort.setTimerType(Qt::PreciseTimer);
    SimulationData.Empty();
}
