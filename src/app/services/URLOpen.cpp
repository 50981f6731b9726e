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

bool IsWebAddress(const QString &target)
{
    return target.startsWith(QLatin1String("http://")) || target.startsWith(QLatin1String("https://"));
}

void TUrlOpen::Open(const QString &url)
{
    UrlOpenService::current().open(url);
}
