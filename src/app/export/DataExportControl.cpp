#include "app/export/DataExportControl.h"

#include "app/export/DataExport.h"
#include "app/files/FileCommands.h"
#include "app/services/ClipboardService.h"
#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"
#include "app/state/ProgramState.h"
#include "core/RecordedSeries.h"

#include <QAction>
#include <QWidget>

namespace {

// A stopped simulation, whether the drawer is open over it or not.
constexpr Stages Stopped{Stage::Editing, Stage::Prepared};

} // namespace

DataExportControl::DataExportControl(ProgramState &state, ProgramEvents &events, QAction &exportData,
                                     QAction &copyData, QWidget &mainWindow)
    : QObject(&mainWindow)
    , m_state(state)
    , m_exportData(exportData)
    , m_copyData(copyData)
    , m_mainWindow(mainWindow)
{
    connect(&exportData, &QAction::triggered, this, &DataExportControl::exportData);
    connect(&copyData, &QAction::triggered, this, &DataExportControl::copyData);
    connect(&events, &ProgramEvents::stageChanged, this, &DataExportControl::applyStage);
}

void DataExportControl::applyStage(Stage stage)
{
    const TCelObjCollection &c = m_state.collection();
    // Without "Graphs" nothing was recorded for these bodies, whatever an earlier run left.
    const bool recorded = m_state.hasSimulation() && c.Options.ShowGraph && HasRecordedSeries(c);
    for (QAction *entry : {&m_exportData, &m_copyData})
        entry->setEnabled(Stopped.contains(stage) && recorded);
}

void DataExportControl::exportData()
{
    // Beside the simulations the user saves, named after the set-up on screen.
    const QString proposed = UserFolders::current().mySimulationsFolder() + QLatin1Char('/') +
                             SetupName(m_mainWindow.windowTitle()) + QStringLiteral(".csv");
    const QString path = FileDialogService::current().choose(SaveDataDialog, proposed, &m_mainWindow);
    if (path.isEmpty())
        return;
    DataExport::SaveDataFile(DataExport::SeriesText(m_state.collection(), CsvFormatFor(m_state.locale)), path);
}

void DataExportControl::copyData()
{
    const std::string text = DataExport::SeriesText(m_state.collection(), TabFormatFor(m_state.locale));
    ClipboardService::current().putText(QString::fromStdString(text));
}
