#pragma once

#include <QString>

class QObject;

// Makes the program speak a language: installs the program's translation of language from the folder
// programTranslations ("zentavo_de.qm"), Qt's own from its installed translations ("qtbase_de.qm": the
// buttons of message boxes, the file and colour dialogs), and the translator of core's texts. A missing
// file leaves its texts in English. The translators live as long as owner. English installs nothing.
void InstallTranslations(const QString &language, const QString &programTranslations, QObject &owner);

// Where the build and the installed copy keep the program's translations: "Translations" in the data folder.
QString ProgramTranslationsFolder();

// What the program does at start, before its first window: takes the language stored in userFolder or
// else the desktop's, makes it the program's language and installs its translations.
void StartInChosenLanguage(const QString &userFolder, QObject &owner);
