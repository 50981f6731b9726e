#include "app/themes/RadioEntries.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QVariant>

QAction *AddRadioEntry(QActionGroup &group, QMenu &menu, const QString &text, const QVariant &data)
{
    group.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    QAction *entry = menu.addAction(text);
    entry->setCheckable(true);
    entry->setData(data);
    group.addAction(entry);
    return entry;
}

void TickEntryOf(QActionGroup &group, const QVariant &data)
{
    for (QAction *entry : group.actions())
        if (entry->data() == data)
            entry->setChecked(true);
}
