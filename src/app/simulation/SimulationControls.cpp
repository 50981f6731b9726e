#include "app/simulation/SimulationControls.h"

#include "core/MessageSink.h"
#include "core/WriteRoutines.h"
#include "render/CoordinateAxes.h"
#include "render/DrawtoScreen.h"

#include <QCoreApplication>

#include <cmath>

namespace {

std::string hint(const char *text, const std::string &step)
{
    return QCoreApplication::translate("SimulationControls", text).arg(QString::fromStdString(step)).toStdString();
}

} // namespace

DeltaTHintTexts DeltaTHints(const TCelObjCollection &c, HintMoment moment, NumberLocale locale)
{
    const std::string step = FormatNumber(c.DeltaT, locale) + " s";
    switch (moment) {
    case HintMoment::Prepared:
        return {hint(QT_TRANSLATE_NOOP("SimulationControls",
                                       "Decreases simulation speed and may increase accuracy.\rTime interval: %1"),
                     step),
                hint(QT_TRANSLATE_NOOP("SimulationControls",
                                       "Increases simulation speed and may decrease accuracy.\rTime interval: %1"),
                     step)};
    case HintMoment::Changed:
        return {hint(QT_TRANSLATE_NOOP("SimulationControls",
                                       "Decreases simulation speed and may increase accuracy. Time interval: %1"),
                     step),
                hint(QT_TRANSLATE_NOOP("SimulationControls",
                                       "Increases simulation speed and may decrease accuracy. Time interval: %1"),
                     step)};
    case HintMoment::Running:
        break;
    }
    return {hint(QT_TRANSLATE_NOOP("SimulationControls",
                                   "Decreases simulation speed and may increase accuracy. Current time interval: %1"),
                 step),
            hint(QT_TRANSLATE_NOOP("SimulationControls",
                                   "Increases simulation speed, but may decrease accuracy. Current time interval: %1"),
                 step)};
}

void ChangeDeltaT(ProgramState &state, DeltaTChange change)
{
    if (!state.hasSimulation())
        return;
    TCelObjCollection &c = state.collection();
    const double factor = change == DeltaTChange::Increase ? 1.2 : 0.8;
    if (c.Options.VarDt) {
        c.DeltaTConstant *= factor;
        state.SimulationData.DeltaTConstant = c.DeltaTConstant;
    } else {
        c.DeltaT *= factor;
        state.SimulationData.DeltaT = c.DeltaT;
    }
}

void SetVariableTimeInterval(ProgramState &state, bool on)
{
    SetOption(state, &TCollectionOptions::VarDt, on);
    if (on)
        InfoWarningDialog(VariableTimeIntervalNotice);
}

void SetOrbitsReversed(ProgramState &state, bool reversed)
{
    TCelObjCollection &c = state.collection();
    if (c.OrbitsReversed != reversed)
        c.ReverseOrbits();
}

namespace {

bool blocksZoom(const TCelObj2D &body, const TViewport2D &viewport, const BodyImage &image, double scaleFactor,
                float windowWidth, float windowHeight)
{
    // The disc as drawn: with names shown that is the body's true size.
    if (!(DrawnRadius(body, viewport) > 0.5 * scaleFactor))
        return false;
    const TPointF p = image.Position;
    return p.X > -image.Width && p.X < windowWidth && p.Y > -image.Width / 2 && p.Y < windowHeight;
}

void redrawAxes(ProgramState &state)
{
    if (state.collection().Options.ShowAxes)
        StartDrawAxes(state.Camera, state.collection(), state.MainViewport, state.locale);
}

} // namespace

bool ZoomIn(ProgramState &state, float windowWidth, float windowHeight)
{
    if (!state.hasSimulation())
        return false;
    TCelObjCollection &c = state.collection();
    const auto &images = state.MainViewport.BodyImages;
    for (size_t i = 0; i < c.AllCelObj.size() && i < images.size(); ++i) {
        if (blocksZoom(c.AllCelObj[i], state.MainViewport, images[i], c.ScaleFactor, windowWidth, windowHeight)) {
            InfoOKDialog(QCoreApplication::translate("SimulationControls", ZoomLimitMessage).toStdString());
            return false;
        }
    }
    c.ScaleFactor *= 0.9;
    state.SimulationData.ScaleFactor = static_cast<float>(c.ScaleFactor);
    DrawAfterScaleFactorChanged(state);
    return true;
}

void ZoomOut(ProgramState &state)
{
    if (!state.hasSimulation())
        return;
    TCelObjCollection &c = state.collection();
    c.ScaleFactor *= 1.1;
    state.SimulationData.ScaleFactor = static_cast<float>(c.ScaleFactor);
    DrawAfterScaleFactorChanged(state);
}

void DrawAfterScaleFactorChanged(ProgramState &state)
{
    RedrawView(state);
    TCelObjCollection &c = state.collection();
    if (c.Options.ShowAccArrow)
        c.CalcAccelerationArrowScaleFactor();
    if (c.Options.ShowVelArrow)
        c.CalcVelocityArrowScaleFactor();
}

void Pan(ProgramState &state, PanDirection direction)
{
    switch (direction) {
    case PanDirection::Right: PanBy(state, -0.05f, 0.0f); break;
    case PanDirection::Left: PanBy(state, 0.05f, 0.0f); break;
    case PanDirection::Down: PanBy(state, 0.0f, -0.05f); break;
    case PanDirection::Up: PanBy(state, 0.0f, 0.05f); break;
    }
}

void PanBy(ProgramState &state, float dx, float dy)
{
    if (!state.hasSimulation())
        return;
    TPointF &origin = state.collection().OrFrac;
    origin.X += dx;
    origin.Y += dy;
    state.SimulationData.OrFrac = origin;
    RedrawView(state);
}

void SetCameraAngle(ProgramState &state, int degrees)
{
    // The camera follows the box even before there is a view to redraw, so the two always agree.
    state.Camera.setAngle(static_cast<float>(degrees * M_PI / 180.0));
    RedrawView(state);
}

void SetCameraDistance(ProgramState &state, double fraction)
{
    if (!state.hasSimulation())
        return;
    state.Camera.d = static_cast<float>(fraction * state.collection().ScaleFactor);
    RedrawView(state);
}

void RedrawView(ProgramState &state)
{
    if (!state.hasSimulation())
        return;
    TCelObjCollection &c = state.collection();
    SetPrevScreenPositions(state.Camera, c, state.MainViewport);
    RedrawViewport(state.Camera, c, state.MainViewport);
    redrawAxes(state);
}

void ResizeView(ProgramState &state, float width, float height)
{
    TViewport2D &viewport = state.MainViewport;
    viewport.setSize(width, height);
    TCelObjCollection &c = state.collection();
    // The picture takes the new size even when there is nothing to replay on it.
    viewport.SetBackground(c.Options.ShowStarBKG);
    if (c.AllCelObj.empty())
        return;
    if (c.Options.ShowAccArrow)
        c.CalcAccelerationArrowScaleFactor();
    if (c.Options.ShowVelArrow)
        c.CalcVelocityArrowScaleFactor();
    SetPrevScreenPositions(state.Camera, c, viewport);
    if (c.Options.ShowTrails)
        RedrawViewport(state.Camera, c, viewport);
    else
        DrawBodies(state.Camera, c, viewport);
    redrawAxes(state);
}

void SetOption(ProgramState &state, bool TCollectionOptions::*option, bool on)
{
    state.collection().Options.*option = on;
    state.SimulationData.Options.*option = on;
}
