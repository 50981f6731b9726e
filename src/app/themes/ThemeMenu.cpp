#include "app/themes/ThemeMenu.h"

#include "app/themes/UiThemes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

QActionGroup *AddThemeEntries(QMenu *submenu)
{
    auto *entries = new QActionGroup(submenu);
    entries->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const UiTheme &theme : UiThemes()) {
        QAction *entry = submenu->addAction(QString::fromLatin1(theme.menuText));
        entry->setObjectName(QLatin1String(theme.component));
        entry->setCheckable(true);
        entry->setData(theme.tag);
        entry->setVisible(!theme.hiddenEntry);
        entries->addAction(entry);
    }
    return entries;
}

void TickThemeEntry(QActionGroup &entries, int tag)
{
    for (QAction *entry : entries.actions())
        if (entry->data().toInt() == tag)
            entry->setChecked(true);
}
