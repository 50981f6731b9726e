#pragma once

#include <QString>

class QUrl;

// A downloaded installer waiting for the end of the program, held with the main window.
// User-interface thread only.
struct PendingInstaller {
    bool InstallerPending = false;  // set only when a complete download from a trusted source is in place
    QString LFileName;              // the installer's full name
};

// The installer's full name in folder: the last segment of its address, or "ZentavoSiteInstall" when
// the address ends without a usable one.
QString installerFilePath(const QUrl &installerUrl, const QString &folder);

// Whether a program fetched from url may be started: HTTPS, whose certificate checks stay on, or plain
// HTTP to this machine's loopback address.
bool isTrustedInstallerSource(const QUrl &url);

// The shutdown's share of the update: opens a pending installer with the desktop's default handler
// (UrlOpenService) and says "Could not open installation file." when that fails.
void StartPendingInstaller(const PendingInstaller &pending);
