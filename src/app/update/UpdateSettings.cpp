#include "app/update/UpdateSettings.h"

#include "render/ProgramData.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kFileName = QStringLiteral("update.ini");

void readUrl(const QSettings &ini, const QString &key, QUrl &target)
{
    if (ini.contains(key))
        target = QUrl(ini.value(key).toString().trimmed());
}

void readInto(UpdateSettings &settings, const QString &file)
{
    if (!QFileInfo(file).isFile())
        return;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Update"));
    readUrl(ini, QStringLiteral("VersionNumberURL"), settings.VersionNumberURL);
    readUrl(ini, QStringLiteral("VersionInfoURL"), settings.VersionInfoURL);
    readUrl(ini, QStringLiteral("InstallerURL"), settings.InstallerURL);
    bool ok = false;
    const int seconds = ini.value(QStringLiteral("TimeoutSeconds")).toInt(&ok);
    if (ok && seconds > 0)
        settings.timeoutMs = seconds * 1000;
}

} // namespace

QString installerFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zentavo 3");
}

UpdateSettings loadUpdateSettings(const QString &dataFile, const QString &userFile)
{
    UpdateSettings settings;
    readInto(settings, dataFile);
    readInto(settings, userFile);
    return settings;
}

UpdateSettings loadUpdateSettings()
{
    const QDir dataFolder(ProgramData::folder());
    const QDir configFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/Zentavo 3"));
    return loadUpdateSettings(dataFolder.filePath(kFileName), configFolder.filePath(kFileName));
}
