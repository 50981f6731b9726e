#include "app/widgets/DrawerStrip.h"

#include "app/widgets/Pictures.h"

#include <QPushButton>
#include <QVBoxLayout>

DrawerStrip::DrawerStrip(const QString &name, const QString &buttonName, QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    setObjectName(name);
    setStyleSheet(QStringLiteral("#%1 { border-right: 1px solid palette(mid); }").arg(name));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->addWidget(m_button);
    m_button->setObjectName(buttonName);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_button->setToolTip(QStringLiteral("Click here to show the parameters page."));
    SetButtonPicture(m_button, QStringLiteral("Item8"), QStringLiteral(">"));
}
