#include "core/DataRecords.h"

void TSimulationData::Empty()
{
    CelObjDataList.clear();
    ScaleFactor = 0.0f;
    DeltaT = 0.0;
    SecondViewport = false;
    SecondViewportTurning = false;
    VelCMx = VelCMy = VelCMz = "0";
    G = DefaultG;
    OrFrac = {0.5f, 0.5f};
    Integrator = IntegratorScheme::Standard;
}

void ApplyNewSimulationSwitches(TCollectionOptions &Options)
{
    Options.ShowTrails = Options.ShowTime = Options.TimeFormatSeconds = Options.ShowFieldLines = true;
    Options.ShowAccArrow = Options.ShowVelArrow = Options.ShowVel = Options.ShowAcc = Options.ShowEnergy = false;
    Options.ShowStartPos = Options.ShowLineFromCM = Options.ShowIMPos = Options.VarDt = false;
    Options.ShowOrbitProjec = Options.ShowEquipots = false;
}
