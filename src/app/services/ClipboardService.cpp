#include "app/services/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

ClipboardService g_desktop;
ClipboardService *g_installed = nullptr;

}  // namespace

void ClipboardService::putImage(const QImage &picture)
{
    // Without a clipboard (no display) there is nothing to put the picture on.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
}

void ClipboardService::install(ClipboardService *service)
{
    g_installed = service;
}

ClipboardService &ClipboardService::current()
{
    return g_installed ? *g_installed : g_desktop;
}
