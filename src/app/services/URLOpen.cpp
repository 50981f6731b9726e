#include "app/services/URLOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopUrlOpen : public UrlOpenService {
public:
    bool open(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

}  // namespace

UrlOpenService &UrlOpenService::platformDefault()
{
    static DesktopUrlOpen desktop;
    return desktop;
}

void TUrlOpen::Open(const QString &url)
{
    UrlOpenService::current().open(url);
}
