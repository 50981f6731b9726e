#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QString;

// Menu entries of which one is ticked, each standing for a number (its data): the themes by their tags,
// the text sizes by their percentages.
QAction *AddRadioEntry(QActionGroup &group, QMenu &menu, const QString &text, int data);
// Ticks the entry of data (the group unticks the others); a number no entry stands for changes nothing.
void TickEntryOf(QActionGroup &group, int data);
