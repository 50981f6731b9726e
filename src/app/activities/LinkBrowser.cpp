#include "app/activities/LinkBrowser.h"

#include <QMouseEvent>
#include <QTextCursor>

LinkBrowser::LinkBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The browser announces a link only while handling the release or the key that activated it.
    connect(this, &QTextBrowser::anchorClicked, this, [this] {
        if (!m_activated.isEmpty())
            emit linkClicked(m_activated);
    });
}

void LinkBrowser::mouseReleaseEvent(QMouseEvent *event)
{
    m_activated = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    m_activated.clear();
}

void LinkBrowser::keyPressEvent(QKeyEvent *event)
{
    m_activated = linkUnderCursor();
    QTextBrowser::keyPressEvent(event);
    m_activated.clear();
}

QString LinkBrowser::linkUnderCursor() const
{
    // A link reached with Tab is selected; its first character carries the href, as the browser reads it.
    QTextCursor at = textCursor();
    at.setPosition(at.selectionStart());
    at.movePosition(QTextCursor::NextCharacter);
    return at.charFormat().anchorHref();
}
