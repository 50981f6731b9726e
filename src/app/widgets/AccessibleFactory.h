#pragma once

#include <QAccessible>
#include <QString>

// Makes `Interface` the accessibility interface of every widget of the class `Widget` made from now on (Qt
// keeps the interface it has made for a widget, so it is installed before the first of them). The last
// factory installed is asked first: this one comes after the one each new QApplication installs for Qt's
// own widgets, and installing it again moves it to the front.
template <typename Widget, typename Interface>
void InstallAccessibleInterface()
{
    const QAccessible::InterfaceFactory factory = [](const QString &className, QObject *object) -> QAccessibleInterface * {
        if (className != QLatin1String(Widget::staticMetaObject.className()) || !object || !object->isWidgetType())
            return nullptr;
        return new Interface(static_cast<Widget *>(object));
    };
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}
