#include "cli/CliSimulation.h"

#include "core/BodyTableChecks.h"
#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/SimulationPreparation.h"
#include "files/SimulationFile.h"

#include <QLocale>

NumberLocale UserNumberLocale()
{
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? NumberLocale::comma() : NumberLocale::point();
}

void ResetForOpen(TSimulationData &setup)
{
    setup.Empty();
    setup.OrFrac = {0.5f, 0.5f};
    setup.SecondViewportScale = 0.0f;
    setup.ArrowScaleCorrection = 1.0f;
    // An older file stores only some of the switches; the others are a new simulation's.
    ApplyNewSimulationSwitches(setup.Options);
}

int ReportEndOfRun(const TickResult &tick, const TCelObjCollection &collection)
{
    if (tick.failed()) {
        InfoErrorDialog(tick.failure);
        return CliExit::Stopped;
    }
    if (tick.collided) {
        InfoOKDialog(collection.AllCelObj[tick.collObj1].ObjName + " and " +
                     collection.AllCelObj[tick.collObj2].ObjName + " have collided! Simulation stopped.");
        return CliExit::Collision;
    }
    return CliExit::Ok;
}

int LoadAndPrepare(const std::string &fileName, CliSimulation &simulation)
{
    const NumberLocale locale = UserNumberLocale();
    ResetForOpen(simulation.setup);
    simulation.camera = CameraSettings{};
    if (!OpenSimulationFile(fileName, simulation.setup, simulation.camera, locale))
        return CliExit::Refused;
    return PrepareRead(simulation, locale);
}

int PrepareRead(CliSimulation &simulation, NumberLocale locale)
{
    std::vector<TCelObjData> &bodies = simulation.setup.CelObjDataList;
    ConvertToDefaultLocale(bodies, locale);
    if (!GridDataOK(bodies, locale))
        return CliExit::Refused;

    PreparationInput input;
    input.bodies = bodies;
    input.options = simulation.setup.Options;
    input.velCMx = simulation.setup.VelCMx;
    input.velCMy = simulation.setup.VelCMy;
    input.velCMz = simulation.setup.VelCMz;
    input.locale = locale;
    simulation.collection.SimFromFile = true;
    const PreparationResult prepared = PrepareSimulation(input, simulation.setup, simulation.collection);
    if (!prepared.ok)
        return CliExit::Refused;
    if (simulation.camera.d == 0.0f)
        simulation.camera.d = ClampToSingle(prepared.defaultCameraDistance);
    return CliExit::Ok;
}
