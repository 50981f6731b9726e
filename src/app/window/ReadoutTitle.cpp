#include "app/window/ReadoutTitle.h"

#include "app/window/OrbitReadout.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

ReadoutTitle::ReadoutTitle(OrbitReadout &readout)
    : QLabel(readout.parentWidget())
    , m_readout(readout)
{
    setObjectName(QStringLiteral("ReadoutTitle"));
    setAccessibleName(tr("Readout title"));
    setToolTip(tr("Click to fold or unfold the readout; drag to move it."));
    setCursor(Qt::SizeAllCursor);
    setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(255, 255, 255, 40); padding-left: 6px;"
                                 " border-top-left-radius: 4px; border-top-right-radius: 4px; }"));
    readout.installEventFilter(this);
    fitLetters();
}

void ReadoutTitle::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLetters();
}

// The readout leaves room for the letters at the text size of the moment, with the padding around them.
void ReadoutTitle::fitLetters()
{
    m_readout.setTitleHeight(fontMetrics().height() + 4);
    follow();
}

bool ReadoutTitle::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void ReadoutTitle::follow()
{
    setText((m_readout.showsFolded() ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE ")) + tr("Readout"));
    setGeometry(m_readout.x(), m_readout.y(), m_readout.width(), m_readout.titleHeight());
    setVisible(m_readout.isVisible());
    raise();
}

void ReadoutTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = mapToParent(event->position().toPoint());
    m_readoutAtPress = m_readout.pos();
    m_moving = false;
}

void ReadoutTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressAt)
        return;
    const QPoint moved = mapToParent(event->position().toPoint()) - *m_pressAt;
    m_moving = m_moving || moved.manhattanLength() >= QApplication::startDragDistance();
    if (m_moving)
        emit dragged(m_readoutAtPress + moved);
}

void ReadoutTitle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressAt || event->button() != Qt::LeftButton)
        return;
    if (!m_moving)
        m_readout.setFolded(!m_readout.folded());
    m_pressAt.reset();
}
