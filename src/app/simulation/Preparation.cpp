#include "app/simulation/Preparation.h"

#include "app/simulation/SimulationControls.h"
#include "core/MessageSink.h"
#include "core/SimulationPreparation.h"
#include "core/StringRoutines.h"
#include "render/RunLoopDrawing.h"

namespace {

// The switches in force: the menus' and drawer's check marks, and from the set-up those no control
// shows (lines from the centre of mass, field lines, equipotentials).
TCollectionOptions optionsFor(const SetupControls &controls, const TCollectionOptions &setupOptions)
{
    TCollectionOptions options = controls.checks;
    options.ShowLineFromCM = setupOptions.ShowLineFromCM;
    options.ShowFieldLines = setupOptions.ShowFieldLines;
    options.ShowEquipots = setupOptions.ShowEquipots;
    options.ShowField = controls.checks.ShowField && controls.fieldEnabled;
    return options;
}

bool anyCentralBody(const std::vector<TCelObjData> &bodies)
{
    for (const auto &body : bodies)
        if (body.aCentralBody)
            return true;
    return false;
}

} // namespace

PreparationInput PreparationInputFor(const ProgramState &state, const std::vector<TCelObjData> &bodies,
                                     const SetupControls &controls)
{
    PreparationInput input;
    input.bodies = bodies;
    input.options = optionsFor(controls, state.SimulationData.Options);
    input.velCMx = controls.velCMx;
    input.velCMy = controls.velCMy;
    input.velCMz = controls.velCMz;
    input.periodicPositionFlags = state.PeriodicPositionFlags;
    input.viewportWidth = state.MainViewport.width();
    input.viewportHeight = state.MainViewport.height();
    input.locale = state.locale;
    return input;
}

int FirstBadDriftText(const SetupControls &controls, NumberLocale locale)
{
    const std::string *texts[] = {&controls.velCMx, &controls.velCMy, &controls.velCMz};
    for (int k = 0; k < 3; ++k) {
        double value = 0.0;
        if (!TryTextToFloat(*texts[k], value, locale))
            return k;
    }
    return -1;
}

bool OrbitDataToShow(const TCollectionOptions &o) { return o.ShowVel || o.ShowAcc || o.ShowDistance || o.ShowEnergy; }

PreparationOutcome PrepareCelObjCollection(ProgramState &state, const std::vector<TCelObjData> &bodies,
                                           const SetupControls &controls)
{
    PreparationOutcome outcome;
    TCelObjCollection &c = state.collection();
    state.MainViewport.TimerViewPort.stop();
    state.Camera.setAngle(state.Camera.Phi);
    outcome.centerOfWindow = !anyCentralBody(bodies);
    state.MainViewport.WhiteBackground = controls.whiteBackground;

    const PreparationInput input = PreparationInputFor(state, bodies, controls);
    const PreparationResult result = PrepareSimulation(input, state.SimulationData, c);
    // A refused set-up leaves nothing to run, so the controls must not act as if there were.
    state.SimulationPrepared = result.ok;
    outcome.timeVisible = input.options.ShowTime;
    if (!result.ok) {
        state.MainViewport.SyncBodyImages(c);
        state.MainViewport.SetBackground(input.options.ShowStarBKG);
        return outcome;
    }
    outcome.ok = true;
    c.SecondViewport = controls.secondViewport;
    c.SecondViewportTurning = controls.turnWithPrimary;
    if (state.Camera.d == 0.0f)
        state.Camera.d = static_cast<float>(result.defaultCameraDistance);
    const DeltaTHintTexts hints = DeltaTHints(c, HintMoment::Prepared, state.locale);
    outcome.decreaseHint = hints.decrease;
    outcome.increaseHint = hints.increase;
    DrawStartState(state.Camera, c, state.MainViewport, AxesDrawing::InBackground, state.locale);
    const bool planar = c.OnlyMovementInXYPlane();
    outcome.orbitProjectionEnabled = !planar;
    outcome.fieldEnabled = planar;
    outcome.graphsTabVisible = c.Options.ShowGraph;
    outcome.fieldTabVisible = c.Options.ShowField;
    return outcome;
}

PreparationOutcome ConfirmSetup(ProgramState &state, const std::vector<TCelObjData> &bodies,
                                const SetupControls &controls)
{
    PreparationOutcome outcome = PrepareCelObjCollection(state, bodies, controls);
    if (!outcome.ok)
        return outcome;
    TCelObjCollection &c = state.collection();
    c.SimFromFile = false;
    c.ShowSomeOrbitData = OrbitDataToShow(c.Options);
    outcome.readoutVisible = c.ShowSomeOrbitData;
    outcome.distanceFraction = c.ScaleFactor > 0.0 ? state.Camera.d / c.ScaleFactor : 0.6;
    if (controls.checks.VarDt && state.VarDtHintPending) {
        InfoWarningDialog(VariableTimeIntervalNotice);
        state.VarDtHintPending = false;
    }
    return outcome;
}
