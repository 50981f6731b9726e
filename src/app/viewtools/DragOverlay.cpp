#include "app/viewtools/DragOverlay.h"

#include "app/state/ProgramState.h"
#include "render/ViewOverlay.h"
#include "render/ViewPicking.h"

#include <QEvent>
#include <QPainter>

DragOverlay::DragOverlay(const ProgramState &state, QWidget &view)
    : QWidget(&view)
    , m_state(state)
{
    setObjectName(QStringLiteral("DragOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view.rect());
    view.installEventFilter(this);
    QWidget::show();
}

void DragOverlay::show(Scene scene)
{
    m_scene = std::move(scene);
    update();
}

bool DragOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(static_cast<QWidget *>(watched)->rect());
    return false;
}

void DragOverlay::paintEvent(QPaintEvent *)
{
    const TCelObjCollection &c = m_state.collection();
    const TViewport2D &viewport = m_state.MainViewport;
    const TCamera2D &camera = m_state.Camera;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPreviewPaths(painter, camera, c, viewport, m_scene.preview);
    for (size_t i = 0; i < c.AllCelObj.size(); ++i) {
        const bool held = m_scene.body == i;
        if (!held && !(i < m_scene.arrows.size() && m_scene.arrows[i]))
            continue;
        TMYPoint3D from = c.AllCelObj[i].PosRelToCentralBody, tip = VelocityTip(c, i);
        if (held && m_scene.holdsTip) {
            tip = m_scene.held;
        } else if (held) {
            tip = m_scene.held + (tip - from);
            from = m_scene.held;
        }
        PaintLiveVelocityArrow(painter, camera, c, viewport, i, from, tip);
    }
    // The body itself stays in the picture until it is prepared again: a ring shows where it is going.
    if (m_scene.body && !m_scene.holdsTip) {
        painter.setPen(QPen(QColor::fromRgba(c.AllCelObj[*m_scene.body].TrailCol), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ExactScreenPos(camera, c, viewport, m_scene.held), 6.0, 6.0);
    }
}
