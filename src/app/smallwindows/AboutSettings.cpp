#include "app/smallwindows/AboutSettings.h"

#include "render/ProgramData.h"

#include <QSettings>

QUrl MakerAddressFrom(const QString &settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QUrl address(settings.value(QStringLiteral("About/MakerURL")).toString().trimmed(), QUrl::StrictMode);
    const bool web = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    return web && address.isValid() && !address.host().isEmpty() ? address : QUrl();
}

QString AboutSettingsFile() { return ProgramData::path(QStringLiteral("about.ini")); }
