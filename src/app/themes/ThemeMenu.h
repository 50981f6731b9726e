#pragma once

class QActionGroup;
class QMenu;

// Adds the eight theme entries to submenu in menu order as one radio group (ticking one unticks the
// others); each entry's data is its tag, and the entry of the hidden theme is added but not shown.
QActionGroup *AddThemeEntries(QMenu *submenu);
// Ticks the entry of tag; a number that is no theme's tag changes nothing.
void TickThemeEntry(QActionGroup &entries, int tag);
