#include "app/widgets/DrawerStrip.h"

#include "app/widgets/Pictures.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>

DrawerStrip MakeDrawerStrip(const QString &name, const QString &buttonName, QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(name);
    strip->setStyleSheet(QStringLiteral("#%1 { border-right: 1px solid palette(mid); }").arg(name));
    auto *button = new QPushButton(strip);
    auto *layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->addWidget(button);
    button->setObjectName(buttonName);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setToolTip(QCoreApplication::translate("DrawerStrip", "Click here to show the parameters page."));
    button->setAccessibleName(QObject::tr("Parameters"));
    SetButtonPicture(button, QStringLiteral("Item8"), QStringLiteral(">"));
    return {strip, button};
}
