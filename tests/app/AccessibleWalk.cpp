#include "AccessibleWalk.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMap>
#include <QSet>
#include <QWidget>

#include <functional>

namespace {

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Cell:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Menu entries and cells are told apart by the menu or table they stand in; the rest by the window.
bool namedWithinParent(QAccessible::Role role) { return role == QAccessible::MenuItem || role == QAccessible::Cell; }

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return QStringLiteral("button");  // a button by any face is one kind for the listener
    default:
        return QString::number(int(role), 16);
    }
}

QString describe(QAccessibleInterface *item)
{
    QString path = item->object() ? QString() : item->text(QAccessible::Name);
    for (QAccessibleInterface *at = item; at; at = at->parent()) {
        QObject *object = at->object();
        const QString part = object && !object->objectName().isEmpty() ? object->objectName()
                                                                         : QString::fromLatin1(object ? object->metaObject()->className() : "item");
        path = path.isEmpty() ? part : part + QLatin1Char('/') + path;
        if (object && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            break;
    }
    return QStringLiteral("%1 (role %2)").arg(path).arg(int(item->role()), 0, 16);
}

void walk(QAccessibleInterface *item, const std::function<void(QAccessibleInterface *)> &visit, int depth = 0)
{
    if (!item || depth > 40)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface *child = item->child(i);
        if (!child || !child->isValid())
            continue;
        // The entries of a closed menu count as hidden, but they are what a user opens it for.
        auto *action = qobject_cast<QAction *>(child->object());
        if (action ? !action->isVisible() : child->state().invisible)
            continue;
        visit(child);
        walk(child, visit, depth + 1);
        if (action && action->menu())
            walk(QAccessible::queryAccessibleInterface(action->menu()), visit, depth + 1);
    }
}

} // namespace

QStringList AccessibleNameFaults(QWidget &window)
{
    QStringList faults;
    QMap<QString, QString> seen;  // kind and name -> the first control of them
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface *item) {
        const QAccessible::Role role = item->role();
        if (!isControl(role))
            return;
        // A control a screen reader is told is there must be on the screen (a menu's entries are while it is
        // open).
        const bool entry = qobject_cast<QAction *>(item->object());
        const auto *widget = item->object() && item->object()->isWidgetType() ? static_cast<QWidget *>(item->object()) : nullptr;
        if (!entry && ((widget && !widget->isVisible()) || item->rect().isEmpty()))
            faults << QStringLiteral("not on screen but not told invisible: ") + describe(item);
        const QString name = item->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            faults << QStringLiteral("no name: ") + describe(item);
            return;
        }
        // A box told by its current choice leaves the listener guessing which choice it is.
        if (name == item->text(QAccessible::Value).trimmed()) {
            faults << QStringLiteral("named only by its value \"%1\": ").arg(name) + describe(item);
            return;
        }
        QString kind = roleName(role);
        if (namedWithinParent(role))
            kind += QStringLiteral(" in ") + QString::number(quintptr(item->parent() ? item->parent()->object() : nullptr));
        const QString key = kind + QLatin1Char('\n') + name;
        if (seen.contains(key))
            faults << QStringLiteral("\"%1\" twice: %2 and %3").arg(name, seen.value(key), describe(item));
        else
            seen.insert(key, describe(item));
    });
    return faults;
}
