#pragma once

#include "app/export/ExportEntries.h"
#include "app/state/ProgramEvents.h"

#include <QObject>

#include <functional>

class QTabWidget;
class QTableView;
class QWidget;

// What the File menu's picture entries capture: the Simulation tab's page, the parameter grid, the Graphs
// tab's page and, through finishedField, the field view with all its lines traced.
struct ExportAreas {
    QWidget &simulation;
    QTableView &grid;
    QWidget &graphs;
    QWidget &fieldTab;
    std::function<QWidget &()> finishedField;
};

// The File menu's "Save as Image...", print and copy entries at work (PictureExport), and when they may be
// used (ExportEntries): it follows the stage, New, Open, OK and the tabs the user opens. The print jobs are
// named with the main window's caption. User-interface thread only.
class ExportControl : public QObject {
    Q_OBJECT
public:
    ExportControl(ProgramEvents &events, const ExportActions &actions, ExportAreas areas, QTabWidget &tabs,
                  QWidget &mainWindow);

private:
    void tabOpened(int index);
    void print(QWidget &area);
    void copy(QWidget &area);
    void saveAsImage();

    ExportEntries m_entries;
    ExportAreas m_areas;
    QTabWidget &m_tabs;
    QWidget &m_mainWindow;
};
