#include "app/activities/TMyHtPanel.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>

#include <cmath>

TMyHtPanel::TMyHtPanel(QWidget *parent)
    : LinkBrowser(parent)
{
    setFrameShape(QFrame::StyledPanel);
}

bool TMyHtPanel::loadPage(const QString &file)
{
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return false;
    m_source = QString::fromUtf8(page.readAll());
    setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()), QTextDocument::HtmlResource);
    return true;
}

QString TMyHtPanel::currentFile() const
{
    return source().toLocalFile();
}

void TMyHtPanel::mousePressEvent(QMouseEvent *event)
{
    // nearbyint rounds halves to even in the default rounding mode.
    ClickX = static_cast<int>(std::nearbyint(event->position().x()));
    ClickY = static_cast<int>(std::nearbyint(event->position().y()));
    LinkBrowser::mousePressEvent(event);
}
