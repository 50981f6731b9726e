#include "app/widgets/ShortcutHint.h"

#include <QAction>

QString WithShortcut(const QString &hint, const QAction &entry)
{
    const QString keys = entry.shortcut().toString(QKeySequence::NativeText);
    return keys.isEmpty() ? hint : QStringLiteral("%1 (%2)").arg(hint, keys);
}
