#pragma once

#include <QString>
#include <QUrl>

// The maker's web address the About window links to, from the key "MakerURL" of the group [About] in
// about.ini in the program's data folder. Only an http or https address counts; anything else gives an empty
// address, and the About window then shows no link.
QUrl MakerAddressFrom(const QString &settingsFile);
QString AboutSettingsFile();  // about.ini in the program's data folder
