#include "app/window/TForm1.h"

#include "app/field/FieldPanel.h"
#include "app/field/FieldTab.h"
#include "app/simulation/SimulationControls.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/Pictures.h"
#include "app/window/SimulationPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The field view fills the tab exactly as the main view fills the Simulation tab, so that the bodies land
// where the main view drew them; the strip with the drawer button lies over its left edge as there.
void TForm1::buildFieldTab()
{
    m_fieldPanel = new FieldPanel(m_state->FieldViewport, m_state->locale);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("Rectangle2"));
    strip->setFixedWidth(SimulationPage::StripWidth);
    strip->setStyleSheet(QStringLiteral("#Rectangle2 { border-right: 1px solid palette(mid); }"));
    auto *drawerButton = new QPushButton(strip);
    drawerButton->setObjectName(QStringLiteral("BtnFieldMultiView"));
    drawerButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    drawerButton->setToolTip(QStringLiteral("Click here to show the parameters page."));
    SetButtonPicture(drawerButton, QStringLiteral("Item8"), QStringLiteral(">"));
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 1, 0);
    stripLayout->addWidget(drawerButton);

    auto *layout = new QGridLayout(PanelField);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fieldPanel, 0, 0);
    layout->addWidget(strip, 0, 0, Qt::AlignLeft);
    strip->raise();
    PanelField->setObjectName(QStringLiteral("TabItem4"));

    connect(drawerButton, &QPushButton::clicked, this, [this] {
        TabControl1->setCurrentIndex(TabSimulation);
        m_page->openDrawer();
    });
    connect(m_page->drawer()->fieldBox(), &QCheckBox::clicked, this, &TForm1::CbFieldClick);
}

void TForm1::CbFieldClick() { FieldCheckBoxClicked(*m_page->drawer()->grid(), *m_page->drawer()->fieldBox()); }

void TForm1::TabItem4Click()
{
    // A hidden main view is not told of a resize made on another tab; the field shows the bodies with the
    // centre and scale of the main view, which fills the same area.
    const QSizeF size = m_fieldPanel->size();
    const TViewport2D &main = m_state->MainViewport;
    if (QSizeF(main.width(), main.height()) != size)
        ResizeView(*m_state, float(size.width()), float(size.height()));
    m_fieldPanel->drawField(main, m_state->Camera, m_state->collection());
}

// Offered once a simulation with the field switched on is prepared; not while it runs, because the field
// is drawn from the bodies as they stand.
void TForm1::refreshFieldTab()
{
    FieldTabState tab = FieldTabStateFor(m_state->collection().Options, m_state->isRunning());
    tab.visible = tab.visible && m_state->hasSimulation();
    TabControl1->setTabVisible(TabField, tab.visible);
    TabControl1->setTabEnabled(TabField, tab.enabled);
}

// New and Open: nothing drawn until the next simulation asks for its field.
void TForm1::clearFieldTab() { m_fieldPanel->clear(); }
