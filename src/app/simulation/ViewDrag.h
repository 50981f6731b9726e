#pragma once

#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"
#include "core/OrbitPreview.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// A drag of a body, or of the tip of its velocity arrow, on the main view of a prepared simulation that is
// not running: what the press takes hold of, and what the set-up's rows become for each place of the
// mouse. A body moves in the plane through it parallel to the xy-plane and changes its x and y; a tip
// moves in the plane through the tip and changes vx and vy at the arrow's scale. Before the first run
// the drag changes the rows as they are; after Stop it starts from the state the view shows. Functions
// of the state and the rows; the view widget feeds them the mouse.

enum class DragPart { Body, VelocityTip };

struct DragGrip {
    DragPart part = DragPart::Body;
    size_t body = 0;
    double planeZ = 0.0;         // m, view frame: the plane the held point moves in
    TMYPoint3D grab;             // m, view frame: the plane's point under the mouse at the press
    TMYPoint3D heldAtPress;      // m, view frame: the body's centre or the arrow's tip
    std::vector<TCelObjData> rowsBefore;  // the grid's rows at the press
    std::vector<TCelObjData> base;        // the rows the drag changes
    TMYPoint3D baseValue;        // the body's position (km) or velocity (m/s) in base
    double unitsPerMetre = 1e-3; // of a displacement in the plane: km, or m/s at the arrow's scale
    double resolution = 1.0;     // of the texts: the power of ten just below what a pixel spans
};

// What a press takes hold of: a grip, or why the body there cannot be dragged (for a tooltip), or
// neither when the press is on no body and no arrow tip (the camera's to turn then).
struct DragPress {
    std::optional<DragGrip> grip;
    QString refusal;
    bool onSomething() const { return grip.has_value() || !refusal.isEmpty(); }
};
// arrowShown: per body, whether its velocity arrow shows (and so its tip can be taken).
DragPress PressToDrag(const ProgramState &state, const std::vector<TCelObjData> &rows, QPointF mouse,
                      const std::vector<bool> &arrowShown);

// Where the held point shows for the mouse at `mouse` (view frame, m) and the rows it makes; none while
// the mouse is where the plane cannot be reached (beyond its horizon).
struct DragStep {
    TMYPoint3D held;
    std::vector<TCelObjData> rows;
};
std::optional<DragStep> DragTo(const ProgramState &state, const DragGrip &grip, QPointF mouse);

// At the release: bodies whose discs overlap are refused with the message OK gives, "... are too close."
// (false: the drag is undone); otherwise the set-up keeps the view's scale, so that the rows prepared
// again show what was dragged where it was dropped.
bool AcceptDrag(ProgramState &state, const std::vector<TCelObjData> &rows);

// What the preview of the dragged rows computes: the rows prepared as OK would prepare them, with the
// view's scale kept.
PreviewRequest PreviewRequestFor(const ProgramState &state, const std::vector<TCelObjData> &rows,
                                 const SetupControls &controls, size_t draggedBody);
