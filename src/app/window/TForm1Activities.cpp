#include "app/window/TForm1.h"

#include "app/activities/ActivityHint.h"
#include "app/field/FieldPanel.h"
#include "app/files/FileCommands.h"

#include <QTabWidget>
#include <QVBoxLayout>

void TForm1::buildActivitiesTab()
{
    m_hint = new TFormActivityHint(this);
    m_activities = new ActivitesViewer(m_hint);
    QWidget *tab = TabControl1->widget(TabActivities);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_activities);
}

void TForm1::tabChanged(int index)
{
    switch (index) {
    case TabSimulation: TabItem1Click(); break;
    case TabActivities: TabItem2Click(); break;
    case TabGraphs:
        // Like the Simulation tab, the Graphs tab puts the hint away and stops following links.
        m_hint->hide();
        m_activities->deactivate();
        break;
    case TabField: TabItem4Click(); break;
    default: break;
    }
}

void TForm1::TabItem1Click()
{
    m_hint->hide();
    m_activities->deactivate();
}

void TForm1::TabItem2Click() { m_activities->activate(); }

// An opened simulation brings its page along: the page of the same name beside it, if there is one.
// A file that could not be read has no page worth showing.
void TForm1::showActivityBeside(const QString &simulationFile, const OpenOutcome &outcome,
                                ActivitesViewer::PageSearch search)
{
    const bool shown = outcome.read && m_activities->showPagesBeside(simulationFile, search);
    TabControl1->setTabVisible(TabActivities, shown);
}

// New and Open: no field drawn, no page, no history, no hint of the activity left behind.
void TForm1::clearTabContents()
{
    m_fieldPanel->clear();
    m_activities->clearHistory();
    m_hint->hide();
}
