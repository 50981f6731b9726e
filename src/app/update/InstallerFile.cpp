#include "app/update/InstallerFile.h"

#include "core/MessageSink.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

namespace {

class DesktopLauncher : public InstallerLauncher {
public:
    bool open(const QString &fileName) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)); }
};

DesktopLauncher g_desktopLauncher;
InstallerLauncher *g_installed = nullptr;

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

void InstallerLauncher::install(InstallerLauncher *launcher) { g_installed = launcher; }

InstallerLauncher &InstallerLauncher::current() { return g_installed ? *g_installed : g_desktopLauncher; }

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
    if (!InstallerLauncher::current().open(pending.LFileName))
        InfoErrorDialog("Could not open installation file.");
}
