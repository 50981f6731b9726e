#include "app/themes/ThemeMenu.h"

#include "app/themes/RadioEntries.h"
#include "app/themes/UiThemes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

QActionGroup *AddThemeEntries(QMenu *submenu)
{
    auto *entries = new QActionGroup(submenu);
    for (const UiTheme &theme : UiThemes()) {
        QAction *entry = AddRadioEntry(*entries, *submenu, QString::fromLatin1(theme.menuText), theme.tag);
        entry->setObjectName(QLatin1String(theme.component));
        entry->setVisible(!theme.hiddenEntry);
    }
    return entries;
}

void TickThemeEntry(QActionGroup &entries, int tag) { TickEntryOf(entries, tag); }
