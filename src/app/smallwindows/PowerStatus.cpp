#include "app/smallwindows/PowerStatus.h"

#include <QDir>
#include <QFile>

namespace {

QString supplyValue(const QDir &supply, const char *name)
{
    QFile file(supply.filePath(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(64)).trimmed() : QString();
}

} // namespace

bool IsRunningOnBatteryIn(const QString &powerSupplyFolder)
{
    bool discharging = false;
    const QDir folder(powerSupplyFolder);
    // The entries are symbolic links to the devices.
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QDir supply(folder.filePath(name));
        const QString type = supplyValue(supply, "type");
        if (type == QLatin1String("Mains") || type == QLatin1String("USB")) {
            if (supplyValue(supply, "online") == QLatin1String("1"))
                return false;
        } else if (type == QLatin1String("Battery")) {
            // A mouse's or a headset's battery says nothing about what powers the computer.
            if (supplyValue(supply, "scope") == QLatin1String("Device"))
                continue;
            discharging |= supplyValue(supply, "status") == QLatin1String("Discharging");
        }
    }
    return discharging;
}
