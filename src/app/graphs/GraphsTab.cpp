#include "app/graphs/GraphsTab.h"

#include "app/simulation/RunControl.h"
#include "app/state/ProgramState.h"
#include "graphs/GraphsRect.h"

#include <QTabWidget>

GraphsTab::GraphsTab(ProgramState &state, ProgramEvents &events, RunControl &run, QTabWidget &tabs)
    : QObject(&tabs)
    , m_state(state)
    , m_tabs(tabs)
    , m_rect(new GraphsRect(state.locale))
{
    m_rect->setObjectName(QStringLiteral("GraphsRect"));
    m_index = m_tabs.addTab(m_rect, tr("Graphs"));
    m_tabs.setTabVisible(m_index, false);
    m_tabs.setTabEnabled(m_index, false);
    connect(&events, &ProgramEvents::prepared, this, &GraphsTab::prepared);
    connect(&events, &ProgramEvents::stageChanged, this, &GraphsTab::applyStage);
    connect(&run, &RunControl::runningChanged, this, &GraphsTab::runningChanged);
    // The tab change itself hides the activity hint and the second viewport's window and enables the
    // graphs' print and copy entries.
    connect(&m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == m_index)
            repaint();
    });
}

void GraphsTab::applyStage(Stage stage)
{
    const bool shown = m_state.collection().Options.ShowGraph && SimulationExists.contains(stage);
    m_tabs.setTabVisible(m_index, shown);
    m_tabs.setTabEnabled(m_index, shown && stage != Stage::Running);
}

void GraphsTab::prepared()
{
    TCelObjCollection &c = m_state.collection();
    if (c.Options.ShowGraph)
        m_rect->CreateCharts(c);
}

void GraphsTab::runningChanged(bool running)
{
    const TCelObjCollection &c = m_state.collection();
    if (!running && c.Options.ShowGraph)
        m_rect->DrawAllGraphs(c);
}

void GraphsTab::windowResized()
{
    if (m_state.collection().Options.ShowGraph)
        repaint();
}

void GraphsTab::repaint() { m_rect->repaintCharts(); }
