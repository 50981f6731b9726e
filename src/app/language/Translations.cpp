#include "app/language/Translations.h"

#include "app/language/Languages.h"
#include "core/UserText.h"
#include "render/ProgramData.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installFile(const QString &folder, const QString &name, QObject &owner)
{
    auto *translator = new QTranslator(&owner);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(const QString &language, const QString &programTranslations, QObject &owner)
{
    if (language == QLatin1String(EnglishTag))
        return;
    installFile(programTranslations, QStringLiteral("zentavo_") + language, owner);
    installFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase_") + language, owner);
    InstallTextTranslator([](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

QString ProgramTranslationsFolder() { return ProgramData::path(QStringLiteral("Translations")); }

void StartInChosenLanguage(const QString &userFolder, QObject &owner)
{
    const QString stored = ReadStoredLanguage(LanguageFilePath(userFolder));
    SetProgramLanguage(ChosenLanguage(stored, QLocale::system().uiLanguages()));
    InstallTranslations(ProgramLanguage(), ProgramTranslationsFolder(), owner);
}
