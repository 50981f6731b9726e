#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a screen reader meets in a window, walked through Qt's accessibility interfaces from the window down,
// leaving out what is hidden (but opening every menu of the menu bar): each control a user can press, tick,
// choose or type into (buttons, boxes, edits, tabs, menu entries, table cells) that has no name or is named
// only by its value (a combo box by its current item), and each
// name given twice to controls of one kind in the window (menu entries and cells: within their menu or
// table), and each control a screen reader is told is there that is not on the screen (a hidden widget or
// one with no room, not told invisible). Empty when every control has its own name and every control shown
// is on the screen.
QStringList AccessibleNameFaults(QWidget &window);
