#pragma once

#include <QString>

class QAction;

// A hint with the keys of the entry that does the same, as a menu shows them: "Zoom in (Ctrl++)". The hint
// alone when the entry has no keys.
QString WithShortcut(const QString &hint, const QAction &entry);
