#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// The languages the program speaks, and the one it speaks this run. English is the source of every text;
// the others come from the program's translations in the data folder. The choice of the "Language" menu is
// kept like the theme in a small file of the user folder ("Language", the language's tag alone; missing or
// empty: the desktop's language) and applies from the next start.
struct Language {
    const char *tag;      // "de", "pt_BR": the suffix of the translation files and of translated pages
    const char *ownName;  // the language named in itself, as its speakers find it in a list
};

inline constexpr std::array<Language, 5> Languages{{{"en", "English"},
                                                     {"de", "Deutsch"},
                                                     {"es", "Español"},
                                                     {"fr", "Français"},
                                                     {"pt_BR", "Português (Brasil)"}}};
inline constexpr const char *EnglishTag = "en";

// The first of the desktop's languages in its order of preference (QLocale's uiLanguages: "de-DE",
// "pt-BR", "en-US") that the program speaks, by its whole tag or by its language alone ("de-AT" is German,
// "pt-PT" Brazilian Portuguese, the nearest the program has); English when none is.
QString DesktopLanguage(const QStringList &uiLanguages);
// The language of this run: the stored choice when it names a language of the program, else the desktop's.
QString ChosenLanguage(const QString &stored, const QStringList &uiLanguages);
// The language named in itself ("Deutsch"); the tag itself for one the program does not speak.
QString OwnName(const QString &tag);

QString LanguageFilePath(const QString &userFolder);
// The stored choice, or an empty text for the desktop's language (also when the file is missing or holds
// no language of the program).
QString ReadStoredLanguage(const QString &file);
// Stores tag, or the desktop's language for an empty tag. False when the file could not be written.
bool WriteStoredLanguage(const QString &file, const QString &tag);

// The language the program speaks this run, set once at start before the first window: every part that
// picks a page or a file by language asks here. English until set.
QString ProgramLanguage();
void SetProgramLanguage(const QString &tag);
