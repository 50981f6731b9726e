#include "app/files/SetupSnapshot.h"

SetupSnapshot TakeSetupSnapshot(const ProgramState &state, std::vector<TCelObjData> bodies, SetupControls drawer)
{
    SetupSnapshot snapshot;
    snapshot.bodies = std::move(bodies);
    // The program's own doings: which boxes it enables, the body names it lists for the central body.
    drawer.graphsEnabled = drawer.fieldEnabled = drawer.orbitProjectionEnabled = true;
    drawer.centralBodyChoices.clear();
    snapshot.drawer = std::move(drawer);
    snapshot.record = state.SimulationData;
    snapshot.record.CelObjDataList.clear();
    snapshot.cameraPhi = state.Camera.Phi;
    snapshot.cameraDistance = state.Camera.d;
    if (state.hasSimulation())
        for (const auto &body : state.collection().AllCelObj)
            snapshot.periodicPositions.push_back(body.ShowIMPos);
    return snapshot;
}

void KeepPreparedDefaults(SetupSnapshot &saved, const SetupSnapshot &prepared)
{
    if (saved.cameraDistance == 0.0f)
        saved.cameraDistance = prepared.cameraDistance;
    if (saved.periodicPositions.empty())
        saved.periodicPositions = prepared.periodicPositions;
}
