#include "app/simulation/ViewDrag.h"

#include "app/simulation/Preparation.h"
#include "core/MessageSink.h"
#include "core/SetupEdit.h"
#include "render/ViewPicking.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

// The power of ten just below a length: texts keep what a pixel can tell apart.
double powerOfTenBelow(double x) { return x > 0.0 && std::isfinite(x) ? std::pow(10.0, std::floor(std::log10(x))) : 0.0; }

// The view's origin is the central body, or a lone body's own centre of mass: it stays put on screen.
bool isViewOrigin(const TCelObjCollection &c, size_t body)
{
    return c.CentralCelObj == int32_t(body) || (c.CentralCelObj == -1 && c.AllCelObj.size() == 1);
}

// The grid's rows name the bodies on view, in their order: a drag's row is the dragged body's.
bool showsTheBodies(const std::vector<TCelObjData> &rows, const TCelObjCollection &c)
{
    if (rows.size() != c.AllCelObj.size())
        return false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].aName != c.AllCelObj[i].ObjName)
            return false;
    return true;
}

} // namespace

DragPress PressToDrag(const ProgramState &state, const std::vector<TCelObjData> &rows, QPointF mouse,
                      const std::vector<bool> &arrowShown)
{
    DragPress press;
    const TCelObjCollection &c = state.collection();
    const TViewport2D &viewport = state.MainViewport;
    if (!state.hasSimulation() || state.isRunning())
        return press;
    const bool arrows = c.VelArrowScaleFactor > 0.0f;
    const int tip = arrows ? VelocityTipAt(state.Camera, c, viewport, mouse, arrowShown) : -1;
    const int body = tip >= 0 ? tip : BodyAt(viewport, c, mouse);
    if (body < 0)
        return press;
    const TCelObj2D &b = c.AllCelObj[size_t(body)];
    if (!showsTheBodies(rows, c)) {
        press.refusal = QCoreApplication::translate(
            "ViewDrag",
            "The parameter grid no longer holds the bodies on view: press OK in the parameters page "
            "before dragging.");
        return press;
    }
    if (isViewOrigin(c, size_t(body))) {
        press.refusal = QCoreApplication::translate(
            "ViewDrag",
            "The view is centred on %1, so it stays where it is: drag another body, or centre the "
            "view elsewhere.").arg(QString::fromStdString(b.ObjName));
        return press;
    }
    DragGrip grip;
    grip.part = tip >= 0 ? DragPart::VelocityTip : DragPart::Body;
    grip.body = size_t(body);
    grip.heldAtPress = tip >= 0 ? VelocityTip(c, grip.body) : b.PosRelToCentralBody;
    grip.planeZ = grip.heldAtPress.Z;
    const auto grab = PlanePointUnderMouse(state.Camera, c, viewport, mouse, grip.planeZ);
    if (PlaneSeenEdgeOn(state.Camera, grip.heldAtPress) || !grab) {
        press.refusal = QCoreApplication::translate(
            "ViewDrag",
            "At this angle the plane %1 moves in is seen edge-on: turn the view to a smaller angle to "
            "drag it.").arg(QString::fromStdString(b.ObjName));
        return press;
    }
    grip.grab = *grab;
    grip.rowsBefore = rows;
    grip.base = rows;
    // After Stop the view shows where the run has got to: that becomes the start the drag changes.
    if (c.Time != 0.0)
        SetMotionFromCollection(grip.base, c, state.locale);
    const BodyMotion motion = MotionOfRecords(grip.base, state.locale)[grip.body];
    const double pixel = PixelSpan(state.Camera, c, viewport, mouse, grip.planeZ);
    grip.baseValue = grip.part == DragPart::Body ? motion.positionKm : motion.velocity;
    grip.unitsPerMetre = grip.part == DragPart::Body ? 1e-3 : 1.0 / double(c.VelArrowScaleFactor);
    grip.resolution = powerOfTenBelow(pixel * grip.unitsPerMetre);
    press.grip = std::move(grip);
    return press;
}

std::optional<DragStep> DragTo(const ProgramState &state, const DragGrip &grip, QPointF mouse)
{
    const auto point = PlanePointUnderMouse(state.Camera, state.collection(), state.MainViewport, mouse, grip.planeZ);
    if (!point)
        return std::nullopt;
    const TMYPoint3D moved = *point - grip.grab;
    DragStep step{grip.heldAtPress + moved, grip.base};
    const TMYPoint3D value = grip.baseValue + moved * grip.unitsPerMetre;
    SetMotionXY(step.rows, grip.body, grip.part == DragPart::Body ? MotionPart::Position : MotionPart::Velocity,
                value.X, value.Y, grip.resolution, state.locale);
    return step;
}

namespace {

// The first pair of rows whose discs overlap, as the preparation finds it; false for none (or for texts
// the grid's checks refuse: OK says which when it prepares them).
bool overlapping(const std::vector<TCelObjData> &rows, NumberLocale locale, std::string &first, std::string &second)
{
    TCelObjCollection bodies;
    try {
        for (const TCelObjData &row : rows)
            bodies.AddCelObjToCollection(row, locale);
    } catch (const std::invalid_argument &) {
        return false;
    }
    int32_t i = -1, j = -1;
    if (!bodies.CheckForCollision(i, j))
        return false;
    first = bodies.AllCelObj[size_t(i)].ObjName;
    second = bodies.AllCelObj[size_t(j)].ObjName;
    return true;
}

} // namespace

bool AcceptDrag(ProgramState &state, const std::vector<TCelObjData> &rows)
{
    std::string first, second;
    if (overlapping(rows, state.locale, first, second)) {
        InfoErrorDialog(TooCloseMessage(first, second));
        return false;
    }
    // Zoom keeps the record's scale the same way; without it a computed scale would follow the new distances.
    state.SimulationData.ScaleFactor = static_cast<float>(state.collection().ScaleFactor);
    return true;
}

PreviewRequest PreviewRequestFor(const ProgramState &state, const std::vector<TCelObjData> &rows,
                                 const SetupControls &controls, size_t draggedBody)
{
    PreviewRequest request;
    request.input = PreparationInputFor(state, rows, controls);
    request.setup = state.SimulationData;
    request.setup.ScaleFactor = static_cast<float>(state.collection().ScaleFactor);
    request.draggedBody = draggedBody;
    return request;
}
