#include "app/state/Stage.h"

#include "app/state/ProgramState.h"

Stage StageOf(const ProgramState &state, bool drawerOpen)
{
    if (state.isRunning())
        return Stage::Running;
    if (!state.hasSimulation())
        return Stage::Empty;
    return drawerOpen ? Stage::Editing : Stage::Prepared;
}
