#pragma once

#include <QByteArray>
#include <QString>

// The small settings files of the user folder that hold one value each ("Style", "TextSize", "Language").

// The file's bytes; empty when it is missing, unreadable or too large to be such a file.
QByteArray ReadSettingFile(const QString &file);
// Creates or replaces the file with the number as decimal text, without ever creating its folder. False
// when it could not be written.
bool WriteSettingNumber(const QString &file, int number);
// The same with text, such as a language's tag.
bool WriteSettingText(const QString &file, const QByteArray &text);
