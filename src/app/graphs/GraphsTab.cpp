#include "app/graphs/GraphsTab.h"

#include "graphs/GraphsRect.h"

#include <QTabWidget>

GraphsTab::GraphsTab(QTabWidget &tabs, NumberLocale locale)
    : m_tabs(tabs)
    , m_rect(new GraphsRect(locale))
{
    m_rect->setObjectName(QStringLiteral("GraphsRect"));
    m_index = m_tabs.addTab(m_rect, QStringLiteral("Graphs"));
    m_tabs.setTabVisible(m_index, false);
    m_tabs.setTabEnabled(m_index, false);
}

bool GraphsTab::isCurrent() const { return m_tabs.currentIndex() == m_index; }

void GraphsTab::prepared(TCelObjCollection &c)
{
    const bool graphs = c.Options.ShowGraph;
    m_tabs.setTabVisible(m_index, graphs);
    m_tabs.setTabEnabled(m_index, graphs);
    if (graphs)
        m_rect->CreateCharts(c);
}

void GraphsTab::runningChanged(bool running, const TCelObjCollection &c)
{
    if (running) {
        m_tabs.setTabEnabled(m_index, false);
        return;
    }
    if (!c.Options.ShowGraph)
        return;
    m_rect->DrawAllGraphs(c);
    m_tabs.setTabEnabled(m_index, true);
}

void GraphsTab::repaint() { m_rect->repaintCharts(); }
