#include "app/update/InstallerFile.h"

#include "app/services/URLOpen.h"
#include "core/MessageSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

QString installerFilePath(const QUrl &installerUrl, const QString &folder)
{
    // The decoded segment may hold an encoded "/": only its last part names the file, never a folder.
    QString name = QFileInfo(installerUrl.fileName()).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("ZentavoSiteInstall");
    return QDir(folder).filePath(name);
}

bool isTrustedInstallerSource(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

void StartPendingInstaller(const PendingInstaller &pending)
{
    if (!pending.InstallerPending)
        return;
    if (!UrlOpenService::current().open(QUrl::fromLocalFile(pending.LFileName).toString()))
        InfoErrorDialog(QCoreApplication::translate("InstallerFile", "Could not open installation file.").toStdString());
}
