#include "app/services/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void ClipboardService::putImage(const QImage &picture)
{
    // Without a clipboard (no display) there is nothing to put the picture on.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
}

void ClipboardService::putText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

ClipboardService &ClipboardService::platformDefault()
{
    static ClipboardService desktop;
    return desktop;
}
