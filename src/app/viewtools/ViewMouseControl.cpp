#include "app/viewtools/ViewMouseControl.h"

#include "app/viewtools/DragOverlay.h"
#include "app/widgets/ViewportWidget.h"
#include "input/InputGrid.h"
#include "render/ViewPicking.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>

ViewMouseControl::ViewMouseControl(ProgramState &state, ProgramEvents &events, Controls controls)
    : QObject(&controls.view)
    , m_state(state)
    , m_controls(std::move(controls))
    , m_overlay(new DragOverlay(state, m_controls.view))
{
    m_controls.view.installEventFilter(this);
    connect(&events, &ProgramEvents::stageChanged, this, &ViewMouseControl::applyStage);
    connect(&events, &ProgramEvents::cameraChanged, this, &ViewMouseControl::refreshOverlay);
    connect(&events, &ProgramEvents::setupReplaced, this, &ViewMouseControl::cancelDrag);
    connect(&m_preview, &PreviewWorker::updated, this, [this](const PreviewPaths &paths) {
        if (!m_grip)
            return;
        DragOverlay::Scene scene = m_overlay->scene();
        scene.preview = paths;
        m_overlay->show(std::move(scene));
    });
}

bool ViewMouseControl::eventFilter(QObject *watched, QEvent *event)
{
    // While a drag goes on, Escape reaches it wherever the keyboard's focus is.
    if (event->type() == QEvent::KeyPress && m_grip && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        cancelDrag();
        return true;
    }
    if (watched != &m_controls.view)
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        if (m_gesture == Gesture::None)
            wheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    case QEvent::MouseButtonPress:
        // The view hears the press too: it tells the window that the view was clicked.
        return press(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        if (m_gesture == Gesture::None) {
            hover(static_cast<QMouseEvent *>(event)->position());
            return false;  // the view shows the body's readout
        }
        move(static_cast<QMouseEvent *>(event)->position());
        return true;
    case QEvent::MouseButtonRelease:
        if (m_gesture == Gesture::None)
            return false;
        release(static_cast<QMouseEvent *>(event)->position());
        return true;
    case QEvent::Leave:
        if (m_gesture == Gesture::None && m_hovered >= 0) {
            m_hovered = -1;
            refreshOverlay();
        }
        return false;
    default:
        return false;
    }
}

void ViewMouseControl::wheel(int angleDelta)
{
    const int notches = m_notches.take(angleDelta);
    QAction &zoom = notches > 0 ? m_controls.zoomIn : m_controls.zoomOut;
    for (int k = 0; k < std::abs(notches) && zoom.isEnabled(); ++k) {
        const double before = m_state.collection().ScaleFactor;
        zoom.trigger();
        if (m_state.collection().ScaleFactor == before)
            break;  // the zoom limit: its message once, not once per notch
    }
}

bool ViewMouseControl::press(QMouseEvent &event)
{
    if (m_gesture != Gesture::None)
        return true;
    m_pressAt = m_lastAt = event.position();
    if (event.button() == Qt::RightButton || event.button() == Qt::MiddleButton) {
        if (WithSimulation.contains(m_stage))
            m_gesture = Gesture::Pan;
        return false;
    }
    if (event.button() != Qt::LeftButton)
        return false;
    if (m_stage == Stage::Prepared) {
        DragPress taken = PressToDrag(m_state, m_controls.grid.BodyRecords(), m_pressAt, arrowsShown());
        if (taken.grip) {
            m_grip = std::move(taken.grip);
            m_gesture = Gesture::Drag;
            m_controls.view.setCursor(Qt::ClosedHandCursor);
            m_controls.view.infoMemo()->hide();  // its numbers are the ones the drag changes
            qApp->installEventFilter(this);
            refreshOverlay();
            return false;
        }
        if (!taken.refusal.isEmpty()) {
            m_refusal = taken.refusal;
            m_gesture = Gesture::Refused;
            return false;
        }
    }
    if (m_controls.angle.isVisible() && m_controls.angle.isEnabled()) {
        m_gesture = Gesture::Angle;
        m_angleAtPress = m_controls.angle.value();
    }
    return false;
}

void ViewMouseControl::move(QPointF mouse)
{
    switch (m_gesture) {
    case Gesture::Angle:
        m_controls.angle.setValue(AngleForDrag(m_angleAtPress, mouse.y() - m_pressAt.y()));
        break;
    case Gesture::Pan:
        PanByPixels(m_state, mouse - m_lastAt);
        m_controls.view.update();
        break;
    case Gesture::Drag:
        if (auto step = DragTo(m_state, *m_grip, mouse)) {
            m_step = std::move(step);
            m_preview.request(PreviewRequestFor(m_state, m_step->rows, m_controls.drawerChoices(), m_grip->body));
            refreshOverlay();
        }
        break;
    case Gesture::None:
    case Gesture::Refused:
        break;
    }
    m_lastAt = mouse;
}

void ViewMouseControl::release(QPointF mouse)
{
    // Shown once the button is up: a tooltip goes at the next press or release.
    if (m_gesture == Gesture::Refused) {
        endGesture();
        QToolTip::showText(m_controls.view.mapToGlobal(mouse.toPoint()), m_refusal, &m_controls.view);
        return;
    }
    if (m_gesture != Gesture::Drag) {
        move(mouse);
        endGesture();
        return;
    }
    move(mouse);
    const std::optional<DragStep> step = std::move(m_step);
    const DragGrip grip = *m_grip;
    endGesture();
    if (!step || step->rows == grip.rowsBefore || !AcceptDrag(m_state, step->rows))
        return;
    TMyGrid &grid = m_controls.grid;
    const std::vector<TCelObjData> before = grid.TableRows();
    for (size_t row = 0; row < step->rows.size(); ++row)
        if (step->rows[row] != grip.rowsBefore[row])
            grid.setRowData(int(row), step->rows[row]);
    emit dropped(before, grid.TableRows());
}

void ViewMouseControl::cancelDrag()
{
    if (m_gesture == Gesture::Drag)
        endGesture();
}

void ViewMouseControl::endGesture()
{
    if (m_gesture == Gesture::Drag) {
        m_preview.cancel();
        qApp->removeEventFilter(this);
        m_controls.view.unsetCursor();
    }
    m_gesture = Gesture::None;
    m_grip.reset();
    m_step.reset();
    refreshOverlay();
}

void ViewMouseControl::hover(QPointF mouse)
{
    int hovered = -1;
    if (m_stage == Stage::Prepared) {
        const TCelObjCollection &c = m_state.collection();
        const TViewport2D &viewport = m_state.MainViewport;
        hovered = BodyAt(viewport, c, mouse);
        // The arrow stays while the mouse goes along it to take its tip.
        if (hovered < 0 && m_hovered >= 0 && size_t(m_hovered) < c.AllCelObj.size()) {
            const size_t i = size_t(m_hovered);
            const QPointF from = ExactScreenPos(m_state.Camera, c, viewport, c.AllCelObj[i].PosRelToCentralBody);
            const QPointF tip = ExactScreenPos(m_state.Camera, c, viewport, VelocityTip(c, i));
            const QPointF along = tip - from;
            const double length2 = QPointF::dotProduct(along, along);
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(mouse - from, along) / length2, 0.0, 1.0) : 0.0;
            if (QLineF(mouse, from + t * along).length() <= 2 * TipReach)
                hovered = m_hovered;
        }
    }
    if (hovered >= 0)
        m_controls.view.setCursor(Qt::OpenHandCursor);
    else
        m_controls.view.unsetCursor();
    if (hovered != m_hovered) {
        m_hovered = hovered;
        refreshOverlay();
    }
}

void ViewMouseControl::applyStage(Stage stage)
{
    m_stage = stage;
    if (stage != Stage::Prepared) {
        cancelDrag();
        m_hovered = -1;
    }
    refreshOverlay();
}

std::vector<bool> ViewMouseControl::arrowsShown() const
{
    const TCelObjCollection &c = m_state.collection();
    std::vector<bool> shown(c.AllCelObj.size(), false);
    if (m_stage != Stage::Prepared)
        return shown;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = c.Options.ShowVelArrow || int(i) == m_hovered;
    return shown;
}

void ViewMouseControl::refreshOverlay()
{
    DragOverlay::Scene scene;
    scene.arrows = arrowsShown();
    if (m_grip) {
        scene.body = m_grip->body;
        scene.holdsTip = m_grip->part == DragPart::VelocityTip;
        scene.held = m_step ? m_step->held : m_grip->heldAtPress;
        scene.preview = m_overlay->scene().preview;
    }
    m_overlay->show(std::move(scene));
}
