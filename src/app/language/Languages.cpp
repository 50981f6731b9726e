#include "app/language/Languages.h"

#include "app/themes/SettingFile.h"

namespace {

QString current = QLatin1String(EnglishTag);

const Language *find(const QString &tag)
{
    for (const Language &language : Languages)
        if (tag == QLatin1String(language.tag))
            return &language;
    return nullptr;
}

// "pt-BR" and "pt_BR" name the same language; the program's tags take the underscore.
QString spokenTagOf(QString uiLanguage)
{
    uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (find(uiLanguage))
        return uiLanguage;
    const QString alone = uiLanguage.section(QLatin1Char('_'), 0, 0);
    for (const Language &language : Languages)
        if (QString::fromLatin1(language.tag).section(QLatin1Char('_'), 0, 0) == alone)
            return QLatin1String(language.tag);
    return {};
}

} // namespace

QString DesktopLanguage(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages)
        if (const QString tag = spokenTagOf(uiLanguage); !tag.isEmpty())
            return tag;
    return QLatin1String(EnglishTag);
}

QString ChosenLanguage(const QString &stored, const QStringList &uiLanguages)
{
    return find(stored) ? stored : DesktopLanguage(uiLanguages);
}

QString OwnName(const QString &tag)
{
    const Language *language = find(tag);
    return language ? QString::fromUtf8(language->ownName) : tag;
}

QString LanguageFilePath(const QString &userFolder) { return userFolder + QStringLiteral("/Language"); }

QString ReadStoredLanguage(const QString &file)
{
    const QString tag = QString::fromUtf8(ReadSettingFile(file)).trimmed();
    return find(tag) ? tag : QString();
}

bool WriteStoredLanguage(const QString &file, const QString &tag) { return WriteSettingText(file, tag.toUtf8()); }

QString ProgramLanguage() { return current; }

void SetProgramLanguage(const QString &tag) { current = find(tag) ? tag : QLatin1String(EnglishTag); }
