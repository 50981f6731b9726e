#include "app/themes/RadioEntries.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

QAction *AddRadioEntry(QActionGroup &group, QMenu &menu, const QString &text, int data)
{
    group.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    QAction *entry = menu.addAction(text);
    entry->setCheckable(true);
    entry->setData(data);
    group.addAction(entry);
    return entry;
}

void TickEntryOf(QActionGroup &group, int data)
{
    for (QAction *entry : group.actions())
        if (entry->data().toInt() == data)
            entry->setChecked(true);
}
