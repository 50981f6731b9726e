#include "app/field/FieldTabControl.h"

#include "app/field/FieldPanel.h"
#include "app/field/FieldTab.h"
#include "app/simulation/SimulationControls.h"
#include "app/state/ProgramState.h"
#include "app/widgets/DrawerStrip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

FieldTabControl::FieldTabControl(ProgramState &state, ProgramEvents &events, QTabWidget &tabs, QCheckBox &fieldBox,
                                 TMyGrid &grid)
    : QObject(&tabs)
    , m_state(state)
    , m_tabs(tabs)
    , m_fieldBox(fieldBox)
    , m_grid(grid)
    , m_page(new QWidget)
    , m_panel(new FieldPanel(state.FieldViewport, state.locale))
{
    buildPage();
    m_index = m_tabs.addTab(m_page, tr("Gravitational Field"));
    m_tabs.setTabVisible(m_index, false);
    connect(&m_tabs, &QTabWidget::currentChanged, this, &FieldTabControl::tabChanged);
    connect(&m_fieldBox, &QCheckBox::clicked, this, [this] { FieldCheckBoxClicked(m_grid, m_fieldBox); });
    connect(&events, &ProgramEvents::stageChanged, this, &FieldTabControl::applyStage);
    // New and Open: nothing drawn until the next simulation asks for its field.
    connect(&events, &ProgramEvents::setupReplaced, m_panel, &FieldPanel::clear);
}

// The strip lies over the view's left edge as on the Simulation tab.
void FieldTabControl::buildPage()
{
    m_page->setObjectName(QStringLiteral("TabItem4"));
    const DrawerStrip strip = MakeDrawerStrip(QStringLiteral("Rectangle2"), QStringLiteral("BtnFieldMultiView"));
    strip.strip->setFixedWidth(DrawerStrip::Width);
    auto *layout = new QGridLayout(m_page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel, 0, 0);
    layout->addWidget(strip.strip, 0, 0, Qt::AlignLeft);
    strip.strip->raise();
    connect(strip.button, &QPushButton::clicked, this, &FieldTabControl::parametersAsked);
}

// Offered once a simulation with the field switched on is prepared; not while it runs, because the field
// is drawn from the bodies as they stand.
void FieldTabControl::applyStage(Stage stage)
{
    const FieldTabState tab = FieldTabStateFor(m_state.collection().Options, stage == Stage::Running);
    m_tabs.setTabVisible(m_index, tab.visible && SimulationExists.contains(stage));
    m_tabs.setTabEnabled(m_index, tab.enabled);
}

void FieldTabControl::tabChanged(int index)
{
    if (index != m_index)
        return;
    // A hidden main view is not told of a resize made on another tab; the field shows the bodies with the
    // centre and scale of the main view, which fills the same area.
    const QSizeF size = m_panel->size();
    const TViewport2D &main = m_state.MainViewport;
    if (QSizeF(main.width(), main.height()) != size)
        ResizeView(m_state, float(size.width()), float(size.height()));
    m_panel->drawField(main, m_state.Camera, m_state.collection());
}

void FieldTabControl::redrawIfShown()
{
    if (m_panel->isVisible())
        m_panel->drawField(m_state.MainViewport, m_state.Camera, m_state.collection());
}

QWidget &FieldTabControl::finishedView()
{
    m_panel->finishDrawing();
    return *m_panel;
}
