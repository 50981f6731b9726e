#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class ProgramState;
class QAction;
class QWidget;

// The File menu's "Export Data..." and "Copy Data": the series the graphs hold (DataExport), as a CSV file
// that follows the user's locale or as tab-separated text on the clipboard. The stage's rule: both work while
// a simulation stands stopped, under the drawer or not, and the graphs hold a sample. User-interface thread
// only.
class DataExportControl : public QObject {
    Q_OBJECT
public:
    DataExportControl(ProgramState &state, ProgramEvents &events, QAction &exportData, QAction &copyData,
                      QWidget &mainWindow);

private:
    void applyStage(Stage stage);
    void exportData();
    void copyData();

    ProgramState &m_state;
    QAction &m_exportData;
    QAction &m_copyData;
    QWidget &m_mainWindow;
};
