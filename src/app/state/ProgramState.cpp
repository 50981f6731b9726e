#include "app/state/ProgramState.h"

ProgramState::ProgramState(NumberLocale numberLocale, float formScale)
    : locale(numberLocale)
    , FormScale(formScale)
    , MainViewport(TViewport2D::Kind::Main, 800.0f, 600.0f, formScale)
{
    PeriodicPositionFlags.fill(true);
    SimulationData.Empty();
}
