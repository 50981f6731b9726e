#pragma once

#include <QObject>

class QActionGroup;
class QMenu;

// The "Language" entries of the Miscellaneous menu, one radio group: the desktop's language first, then
// each language of the program named in itself. Each entry's data is its tag, empty for the desktop's.
QActionGroup *AddLanguageEntries(QMenu &submenu);

// What the entries do: made, it ticks the stored choice; a new choice is stored in the user folder and
// the user told that it applies from the next start (the texts of open windows stay as they are).
class LanguageControl : public QObject {
    Q_OBJECT
public:
    LanguageControl(QActionGroup &entries, QObject *parent);
};
