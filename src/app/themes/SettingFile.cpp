#include "app/themes/SettingFile.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadSettingFile(const QString &file)
{
    QFile in(file);
    // The number is a few bytes; a large file is not a settings file.
    if (!in.open(QIODevice::ReadOnly) || in.size() > 64)
        return {};
    return in.readAll();
}

bool WriteSettingNumber(const QString &file, int number) { return WriteSettingText(file, QByteArray::number(number)); }

bool WriteSettingText(const QString &file, const QByteArray &text)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text);
    return out.commit();
}
