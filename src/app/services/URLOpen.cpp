#include "app/services/URLOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopUrlOpen : public UrlOpenService {
public:
    bool open(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

DesktopUrlOpen g_desktop;
UrlOpenService *g_installed = nullptr;

}  // namespace

void UrlOpenService::install(UrlOpenService *service)
{
    g_installed = service;
}

UrlOpenService &UrlOpenService::current()
{
    return g_installed ? *g_installed : g_desktop;
}

void TUrlOpen::Open(const QString &url)
{
    UrlOpenService::current().open(url);
}
