#include "app/language/LanguageMenu.h"

#include "app/language/Languages.h"
#include "app/services/UserFolders.h"
#include "app/themes/RadioEntries.h"
#include "core/MessageSink.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>

namespace {

QString storedFile() { return LanguageFilePath(UserFolders::current().userFolder()); }

} // namespace

QActionGroup *AddLanguageEntries(QMenu &submenu)
{
    auto *group = new QActionGroup(&submenu);
    const QString desktop = OwnName(DesktopLanguage(QLocale::system().uiLanguages()));
    AddRadioEntry(*group, submenu, LanguageControl::tr("Desktop Language (%1)").arg(desktop), QString());
    for (const Language &language : Languages)
        AddRadioEntry(*group, submenu, QString::fromUtf8(language.ownName), QString::fromLatin1(language.tag));
    return group;
}

LanguageControl::LanguageControl(QActionGroup &entries, QObject *parent)
    : QObject(parent)
{
    TickEntryOf(entries, ReadStoredLanguage(storedFile()));
    connect(&entries, &QActionGroup::triggered, this, [](QAction *entry) {
        const QString chosen = entry->data().toString();
        if (chosen == ReadStoredLanguage(storedFile()))
            return;
        if (!WriteStoredLanguage(storedFile(), chosen)) {
            InfoErrorDialog(tr("The language could not be kept for the next start: the user folder cannot "
                               "be written.").toStdString());
            return;
        }
        InfoOKDialog(tr("The language changes the next time Zentavo starts.").toStdString());
    });
}
