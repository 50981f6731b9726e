#include "app/widgets/ViewportWidget.h"

#include "render/DrawingScene.h"
#include "render/Viewport2D.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

ViewportWidget::ViewportWidget(TViewport2D &viewport, NumberLocale locale, QWidget *parent)
    : QWidget(parent)
    , m_viewport(viewport)
    , m_locale(locale)
    , m_infoMemo(new QLabel(this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_infoMemo->setObjectName(QStringLiteral("InfoMemo"));
    m_infoMemo->setStyleSheet(QStringLiteral("background: #f4f4f4; color: black; border: 1px solid #888;"
                                             "padding: 3px; font-family: monospace;"));
    m_infoMemo->hide();
    // The axes arrive from a worker thread after the view was last painted.
    m_viewport.setAxesDrawnHandler([self = QPointer<ViewportWidget>(this)] {
        QMetaObject::invokeMethod(qApp, [self] {
            if (self)
                self->update();
        }, Qt::QueuedConnection);
    });
}

ViewportWidget::~ViewportWidget() { m_viewport.setAxesDrawnHandler({}); }

void ViewportWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    {
        // The lock keeps the background axes task from painting into the picture meanwhile; the picture
        // has the screen's format and device-pixel ratio, so this is a plain copy of the exposed part.
        std::lock_guard<std::mutex> lock(DrawingScene::drawingLock());
        // The picture is opaque: copying it is enough, blending it would cost a pass over every pixel.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), m_viewport.picture());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    m_viewport.PaintBodyImages(painter);
    if (hasFocus() && m_focusFrameShown) {
        // White round black: one of the two stands out from whatever the picture shows.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
}

void ViewportWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit arrowPressed(event->key());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ViewportWidget::setFocusFrameShown(bool shown)
{
    m_focusFrameShown = shown;
    update();
}

void ViewportWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ViewportWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ViewportWidget::resizeEvent(QResizeEvent *) { emit resized(size()); }

void ViewportWidget::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    QWidget::mousePressEvent(event);
}

void ViewportWidget::mouseMoveEvent(QMouseEvent *event)
{
    const HoverReadout readout =
        HoverReadoutAt(m_viewport, m_viewport.MyCelObjCollection, event->position(), m_locale);
    if (readout.body < 0) {
        m_infoMemo->hide();
        return;
    }
    QStringList lines;
    for (const auto &line : readout.lines)
        lines << QString::fromStdString(line);
    m_infoMemo->setText(lines.join(QLatin1Char('\n')));
    m_infoMemo->adjustSize();
    m_infoMemo->move(readout.panelPosition.toPoint());
    m_infoMemo->raise();
    m_infoMemo->show();
}

void ViewportWidget::leaveEvent(QEvent *) { m_infoMemo->hide(); }
