#include "app/files/FileCommands.h"

#include "app/services/UserFolders.h"
#include "core/GraphRecording.h"
#include "core/MessageSink.h"
#include "files/OpenSaveJSON.h"
#include "files/SimulationFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

void drawBackgroundNumber(ProgramState &state)
{
    state.MainViewport.BackgroundFileNr = QRandomGenerator::global()->bounded(1, 13);
}

// What New and Open share: nothing runs, nothing is prepared, no bodies, the notice is due again.
void clearSimulation(ProgramState &state)
{
    state.MainViewport.TimerViewPort.stop();
    state.SimulationPrepared = false;
    state.VarDtHintPending = true;
    state.SimulationData.Empty();
    TCelObjCollection &c = state.collection();
    c.RemoveAllObjects();
    c.CelObjDataList.clear();
    c.CMObj.Visible = false;
    c.OrbitsReversed = false;
    c.Time = c.DisplayedTime = 0.0;
    // The bodies' pictures leave the view with the bodies.
    state.MainViewport.SyncBodyImages(c);
}

std::vector<std::string> centralBodyChoices(const TSimulationData &setup)
{
    std::vector<std::string> choices{"Center of mass"};
    for (const auto &body : setup.CelObjDataList)
        choices.push_back(body.aName);
    return choices;
}

} // namespace

QString CaptionFor(const QString &path) { return QStringLiteral("Zentavo - ") + QFileInfo(path).completeBaseName(); }

SetupControls NewSimulation(ProgramState &state)
{
    clearSimulation(state);
    state.PeriodicPositionFlags.fill(true);
    state.Camera.Reset();
    state.Camera.setAngle(0.0f);
    state.Camera.d = 0.0f;
    TCelObjCollection &c = state.collection();
    c.SimFromFile = false;
    drawBackgroundNumber(state);
    state.SimulationData.OrFrac = {0.5f, 0.5f};
    state.SimulationData.SecondViewportScale = 0.0f;
    state.SimulationData.ArrowScaleCorrection = 1.0f;
    state.MainViewport.WhiteBackground = false;
    state.MainViewport.SetBackground(false);
    ApplyNewSimulationSwitches(c.Options);
    state.SimulationData.Options = c.Options;

    SetupControls controls;
    TCollectionOptions &checks = controls.checks;
    checks.ShowTime = checks.ShowTrails = checks.TimeFormatSeconds = true;
    checks.ShowCM = true;
    controls.centralBodyChoices.clear();
    return controls;
}

void ResetForOpen(ProgramState &state, BackgroundChoice background)
{
    clearSimulation(state);
    state.SimulationData.OrFrac = {0.5f, 0.5f};
    state.SimulationData.SecondViewportScale = 0.0f;
    state.SimulationData.ArrowScaleCorrection = 1.0f;
    TCelObjCollection &c = state.collection();
    c.SimFromFile = true;
    c.OrFrac = {0.5f, 0.5f};
    state.MainViewport.SetBackground(false);
    if (background == BackgroundChoice::DrawNew)
        drawBackgroundNumber(state);
}

OpenOutcome OpenSimulation(ProgramState &state, const QString &path)
{
    OpenOutcome outcome;
    outcome.caption = CaptionFor(path);
    CameraSettings camera;
    const std::string file = path.toStdString();
    outcome.read = OpenSimulationFile(file, state.SimulationData, camera, state.locale);
    const QString suffix = QFileInfo(path).suffix();
    if (suffix != QStringLiteral("simx") && suffix != QStringLiteral("sim"))
        outcome.caption = UntitledCaption;
    if (outcome.read) {
        state.Camera.d = camera.d;
        state.Camera.Theta = camera.Theta;
        state.Camera.setAngle(camera.Phi);
    }
    // The reset state, or the file's set-up, shows either way.
    outcome.controls = ControlsFromSetup(state);
    return outcome;
}

SetupControls ControlsFromSetup(const ProgramState &state)
{
    const TSimulationData &setup = state.SimulationData;
    const TCollectionOptions &o = setup.Options;
    SetupControls controls;
    // The box holds 0 to 90 degrees; a file's angle beyond them (or none) has no int to cast to.
    const double degrees = state.Camera.Phi * 180.0 / M_PI;
    controls.angleDegrees = degrees > 0.0 ? static_cast<int>(std::nearbyint(std::min(degrees, 90.0))) : 0;
    controls.velCMx = setup.VelCMx;
    controls.velCMy = setup.VelCMy;
    controls.velCMz = setup.VelCMz;
    controls.checks = o;
    controls.whiteBackground = false;
    const GraphsCheckBoxState graphs = GraphsCheckBoxRule(setup.CelObjDataList.size(), o.ShowGraph);
    controls.graphsEnabled = graphs.enabled;
    controls.checks.ShowGraph = graphs.checked;
    controls.secondViewport = setup.SecondViewport;
    controls.centralBodyChoices = centralBodyChoices(setup);
    const int index = setup.SecondViewportCentralBody + 1;
    // A central body that names no body of the file falls back to the centre of mass.
    controls.centralBodyIndex = index >= 0 && index < int(controls.centralBodyChoices.size()) ? index : 0;
    bool anyCentral = false;
    for (const auto &body : setup.CelObjDataList)
        anyCentral = anyCentral || body.aCentralBody;
    controls.centerOfWindow = !anyCentral;
    return controls;
}

QString ProposedSaveName(const QString &caption, const UserFolders &folders)
{
    QString name = caption;
    const QString prefix = QStringLiteral("Zentavo - ");
    if (const qsizetype at = name.indexOf(prefix); at >= 0)
        name.remove(at, prefix.size());
    return folders.mySimulationsFolder() + QLatin1Char('/') + name;
}

SaveOutcome SaveSimulation(ProgramState &state, const QString &path)
{
    SaveOutcome outcome;
    if (!state.hasSimulation())
        return outcome;
    if (UserFolders::isReadOnlyLevel(QFileInfo(path).absolutePath())) {
        InfoWarningDialog("You can not save in this folder.\rUse \"My Simulations\".");
        return outcome;
    }
    const CameraSettings camera{state.Camera.d, state.Camera.Phi, state.Camera.Theta};
    outcome.saved = SaveSimxFile(path.toStdString(), state.collection(), camera, state.locale);
    if (outcome.saved)
        outcome.caption = CaptionFor(path);
    return outcome;
}
