#pragma once

#include "app/simulation/MouseCamera.h"
#include "app/simulation/PreviewWorker.h"
#include "app/simulation/ViewDrag.h"
#include "app/state/ProgramEvents.h"
#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class DragOverlay;
class QAction;
class QMouseEvent;
class QSpinBox;
class QWidget;
class TMyGrid;
class ViewportWidget;

// The mouse on the main view. As a camera, through the controls that already stand for each change so
// that they and the set-up record follow: the wheel triggers the zoom actions, dragging empty space up
// and down sets the angle box, the right or middle button pans as the pan arrows do. On a prepared
// simulation that is not running, a body or the tip of its velocity arrow (shown over the hovered body,
// or for every body with "Velocity Vector" on) can be dragged: the preview of the paths follows the
// mouse, Escape cancels, and the release writes the new texts into the grid and asks for the set-up to be
// prepared again (`dropped`). A body that cannot be dragged says why in a tooltip. User-interface
// thread only.
class ViewMouseControl : public QObject {
    Q_OBJECT
public:
    struct Controls {
        ViewportWidget &view;  // the main view
        QAction &zoomIn;
        QAction &zoomOut;
        QSpinBox &angle;      // the camera angle box
        TMyGrid &grid;
        std::function<SetupControls()> drawerChoices;  // what the drawer's switches and drift texts say now
    };
    ViewMouseControl(ProgramState &state, ProgramEvents &events, Controls controls);

    bool dragging() const { return m_grip.has_value(); }

signals:
    // A drag was let go where the bodies do not overlap: the grid's rows went from `before` to `after`,
    // and the simulation is to be prepared again from them.
    void dropped(const std::vector<TCelObjData> &before, const std::vector<TCelObjData> &after);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Gesture { None, Angle, Pan, Drag, Refused };

    void wheel(int angleDelta);
    bool press(QMouseEvent &event);
    void move(QPointF mouse);
    void release(QPointF mouse);
    void hover(QPointF mouse);
    void cancelDrag();
    void endGesture();
    void applyStage(Stage stage);
    // The velocity arrows that show, and so can be taken by their tips.
    std::vector<bool> arrowsShown() const;
    // What the overlay paints: the arrows, the held body and the preview.
    void refreshOverlay();

    ProgramState &m_state;
    Controls m_controls;
    DragOverlay *m_overlay;
    PreviewWorker m_preview;
    WheelNotches m_notches;
    Stage m_stage = Stage::Empty;
    Gesture m_gesture = Gesture::None;
    QPointF m_pressAt, m_lastAt;
    int m_angleAtPress = 0;
    int m_hovered = -1;
    std::optional<DragGrip> m_grip;
    std::optional<DragStep> m_step;  // where the drag has the held point now
    QString m_refusal;               // why the body pressed cannot be dragged
};
