#pragma once

#include "LoopbackHttpServer.h"
#include "../app/RecordingUrlOpen.h"
#include "../core/RecordingSink.h"
#include "app/update/InstallerFile.h"
#include "app/update/UpdateSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs the event loop until condition holds or timeoutMs has passed; true when it holds.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// A loopback update server, a main window, the recorded messages and launches, and an installer
// folder of the test's own (tests run side by side).
class UpdateFixture : public ::testing::Test {
protected:
    UpdateFixture() { mainWindow.setGeometry(100, 80, 900, 600); }

    UpdateSettings settings() const
    {
        UpdateSettings s;
        s.VersionNumberURL = server.url(QStringLiteral("/version"));
        s.VersionInfoURL = server.url(QStringLiteral("/info"));
        s.InstallerURL = server.url(QStringLiteral("/ZentavoSiteInstall.deb"));
        s.timeoutMs = 5000;
        s.downloadFolder = downloadFolder.filePath(QStringLiteral("Zentavo 3"));
        return s;
    }

    QStringList installerFolderFiles() const
    {
        return QDir(settings().downloadFolder).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir downloadFolder;
    LoopbackHttpServer server;
    RecordingSink sink;
    RecordingUrlOpen launcher;
    QWidget mainWindow;
    PendingInstaller pending;
};
