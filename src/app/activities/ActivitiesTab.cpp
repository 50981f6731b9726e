#include "app/activities/ActivitiesTab.h"

#include "app/activities/ActivityHint.h"

#include <QTabWidget>

ActivitiesTab::ActivitiesTab(QTabWidget &tabs, QList<int> hintHidingTabs)
    : QObject(&tabs)
    , m_tabs(tabs)
    , m_hintHidingTabs(std::move(hintHidingTabs))
    , m_hint(std::make_unique<TFormActivityHint>())
    , m_viewer(new ActivitesViewer(m_hint.get()))
{
    m_viewer->setObjectName(QStringLiteral("TabItem2"));
    m_index = m_tabs.addTab(m_viewer, tr("Activities"));
    m_tabs.setTabVisible(m_index, false);
    connect(&m_tabs, &QTabWidget::currentChanged, this, &ActivitiesTab::tabChanged);
}

ActivitiesTab::~ActivitiesTab() = default;

void ActivitiesTab::showPagesBeside(const QString &simulationFile, ActivitesViewer::PageSearch search)
{
    m_tabs.setTabVisible(m_index, m_viewer->showPagesBeside(simulationFile, search));
}

void ActivitiesTab::clear()
{
    m_viewer->clearHistory();
    m_tabs.setTabVisible(m_index, false);
}

void ActivitiesTab::tabChanged(int index)
{
    if (index == m_index) {
        m_viewer->activate();
        return;
    }
    m_viewer->deactivate();
    if (m_hintHidingTabs.contains(index))
        m_hint->hide();
}
