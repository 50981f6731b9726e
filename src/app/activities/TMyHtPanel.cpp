#include "app/activities/TMyHtPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>

#include <cmath>

TMyHtPanel::TMyHtPanel(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::StyledPanel);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &target) { emit linkClicked(linkText(target)); });
}

QString TMyHtPanel::linkText(const QUrl &target) const
{
    // The browser hands over links resolved against the page; a page's own files go back to the text the
    // page wrote, relative to its folder, so that the program resolves them against the activity folder.
    if (!target.isLocalFile() || !source().isLocalFile())
        return target.toString();
    const QString folder = QFileInfo(source().toLocalFile()).absolutePath();
    QString text = QDir(folder).relativeFilePath(target.toLocalFile());
    if (target.hasFragment())
        text += QLatin1Char('#') + target.fragment();
    return text;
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
    QTextBrowser::mousePressEvent(event);
}
