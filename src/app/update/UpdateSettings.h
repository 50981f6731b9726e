#pragma once

#include <QString>
#include <QUrl>

// "Zentavo 3" in the user's local data folder, where the installer is downloaded to.
QString installerFolder();

// Where "Check For Updates" asks: the update server's three addresses and how long a silent server is
// waited for. The program reads them from "update.ini"; nothing about the server is built in.
struct UpdateSettings {
    QUrl VersionNumberURL;  // the newest version number, decimal digits alone
    QUrl VersionInfoURL;    // a plain-text description of the newest version
    QUrl InstallerURL;      // the installer of the newest version
    int timeoutMs = 15000;  // a request that receives nothing for this long counts as an unreachable server
    QString downloadFolder = installerFolder();  // not read from the files
};

// Reads the [Update] group of dataFile, then lets each key present in userFile win. A missing file,
// a missing key or an unusable timeout leaves the value before it in place.
UpdateSettings loadUpdateSettings(const QString &dataFile, const QString &userFile);

// The program's two files: "update.ini" in the program's data folder (installed with the program) and the
// user's own "update.ini" in the configuration folder "Zentavo 3".
UpdateSettings loadUpdateSettings();
