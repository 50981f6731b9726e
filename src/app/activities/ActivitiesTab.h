#pragma once

#include "app/activities/ActivitesViewer.h"

#include <QList>
#include <QObject>

#include <memory>

class QTabWidget;
class TFormActivityHint;

// The "Activities" tab: the viewer of an opened activity's pages and the hint window its links open. The
// tab shows with an opened activity's page, New and Open take it away with the history; links are
// followed only while the tab is open, and the hint window goes when one of the tabs named at
// construction is clicked. User-interface thread only.
class ActivitiesTab : public QObject {
    Q_OBJECT
public:
    // Adds the hidden tab at the end of tabs; a click on a tab of hintHidingTabs hides the hint window.
    ActivitiesTab(QTabWidget &tabs, QList<int> hintHidingTabs);
    ~ActivitiesTab() override;

    ActivitesViewer &viewer() const { return *m_viewer; }
    // The hint window, made hidden without a parent, so that the main window's theme never reaches it.
    TFormActivityHint &hint() const { return *m_hint; }

    // Open: the pages of the same name beside the simulation file; the tab shows when there is one.
    void showPagesBeside(const QString &simulationFile, ActivitesViewer::PageSearch search);
    // New and Open: no history, no page, no tab.
    void clear();

private:
    void tabChanged(int index);

    QTabWidget &m_tabs;
    QList<int> m_hintHidingTabs;
    std::unique_ptr<TFormActivityHint> m_hint;
    ActivitesViewer *m_viewer;
    int m_index;
};
