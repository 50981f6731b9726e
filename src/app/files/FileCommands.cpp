#include "app/files/FileCommands.h"

#include "app/services/UserFolders.h"
#include "core/GraphRecording.h"
#include "core/UserText.h"
#include "core/MessageSink.h"
#include "files/OpenSaveJSON.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The angle box holds 0 to 90 degrees; a file's angle beyond them (or none) is taken at the box's nearest end,
// so that the view shows the angle the box says.
float angleWithinBox(float phi)
{
    return phi > 0.0f ? std::min(phi, static_cast<float>(M_PI / 2)) : 0.0f;
}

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

// The record Open reads a file into: the set-up emptied, with the origin in the middle, the second view
// at the main view's scale and arrows uncorrected; a file that leaves a value out keeps these.
TSimulationData recordForOpen(const TSimulationData &current)
{
    TSimulationData record = current;
    record.Empty();
    record.OrFrac = {0.5f, 0.5f};
    record.SecondViewportScale = 0.0f;
    record.ArrowScaleCorrection = 1.0f;
    return record;
}

std::vector<std::string> centralBodyChoices(const TSimulationData &setup)
{
    std::vector<std::string> choices{UserText("CentralBodyChoice", CenterOfMassChoice)};
    for (const auto &body : setup.CelObjDataList)
        choices.push_back(body.aName);
    return choices;
}

} // namespace

namespace {

// "Zentavo - %1" in the user's language: %1 is the set-up's name.
QString captionPattern() { return QCoreApplication::translate("FileCommands", "Zentavo - %1"); }

} // namespace

QString UntitledCaption()
{
    return captionPattern().arg(QCoreApplication::translate("FileCommands", "Untitled"));
}

QString CaptionFor(const QString &path) { return captionPattern().arg(QFileInfo(path).completeBaseName()); }

QString SetupName(const QString &caption)
{
    QString name = caption;
    const QString pattern = captionPattern();
    const QString prefix = pattern.section(QStringLiteral("%1"), 0, 0);
    const QString suffix = pattern.section(QStringLiteral("%1"), 1);
    if (const qsizetype at = name.indexOf(prefix); at >= 0)
        name.remove(at, prefix.size());
    if (!suffix.isEmpty() && name.endsWith(suffix))
        name.chop(suffix.size());
    return name;
}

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
    // The step constant and the interval of the simulation before would give the new bodies its pace.
    state.SimulationData.DeltaTConstant = 0.0;
    state.SimulationData.InterMedPosInterval = 0.0f;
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

OpenedFile ReadSimulation(const ProgramState &state, const QString &path, ReaderChoice choice)
{
    OpenedFile file{false, recordForOpen(state.SimulationData), CameraSettings{}};
    file.read = OpenSimulationFile(path.toStdString(), file.setup, file.camera, state.locale, choice);
    return file;
}

SetupControls TakeOpenedFile(ProgramState &state, OpenedFile file, BackgroundChoice background)
{
    clearSimulation(state);
    state.SimulationData = std::move(file.setup);
    TCelObjCollection &c = state.collection();
    c.SimFromFile = true;
    c.OrFrac = {0.5f, 0.5f};
    state.MainViewport.SetBackground(false);
    if (background == BackgroundChoice::DrawNew)
        drawBackgroundNumber(state);
    state.Camera.d = file.camera.d;
    state.Camera.Theta = file.camera.Theta;
    state.Camera.setAngle(angleWithinBox(file.camera.Phi));
    return ControlsFromSetup(state);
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
    controls.turnWithPrimary = setup.SecondViewportTurning;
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
    return folders.mySimulationsFolder() + QLatin1Char('/') + SetupName(caption);
}

SaveOutcome SaveSimulation(ProgramState &state, const QString &path, const UserFolders &folders)
{
    SaveOutcome outcome;
    if (!state.hasSimulation())
        return outcome;
    if (folders.isReadOnlyLevel(QFileInfo(path).absolutePath())) {
        InfoWarningDialog(QCoreApplication::translate("FileCommands", "You can not save in this folder.\rUse \"My Simulations\".").toStdString());
        return outcome;
    }
    const CameraSettings camera{state.Camera.d, state.Camera.Phi, state.Camera.Theta};
    outcome.saved = SaveSimxFile(path.toStdString(), state.collection(), camera, state.locale);
    if (outcome.saved)
        outcome.caption = CaptionFor(path);
    return outcome;
}

bool MayDiscardSetup(const QString &name, const std::function<bool()> &save)
{
    const QString question = QCoreApplication::translate("FileCommands", "Save changes to \"%1\"?").arg(name);
    switch (SaveDiscardCancelDialog(question.toStdString())) {
    case MessageSink::Answer::Save:
        return save();
    case MessageSink::Answer::Discard:
        return true;
    case MessageSink::Answer::Cancel:
        break;
    }
    return false;
}
