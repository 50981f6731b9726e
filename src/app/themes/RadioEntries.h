#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QString;
class QVariant;

// Menu entries of which one is ticked, each standing for a value (its data): the themes by their tags,
// the text sizes by their percentages, the languages by their tags.
QAction *AddRadioEntry(QActionGroup &group, QMenu &menu, const QString &text, const QVariant &data);
// Ticks the entry of data (the group unticks the others); a value no entry stands for changes nothing.
void TickEntryOf(QActionGroup &group, const QVariant &data);
