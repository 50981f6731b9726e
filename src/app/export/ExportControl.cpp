#include "app/export/ExportControl.h"

#include "app/export/PictureExport.h"
#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>

ExportControl::ExportControl(ProgramEvents &events, const ExportActions &actions, ExportAreas areas,
                             QTabWidget &tabs, QWidget &mainWindow)
    : QObject(&mainWindow)
    , m_entries(actions)
    , m_areas(std::move(areas))
    , m_tabs(tabs)
    , m_mainWindow(mainWindow)
{
    connect(actions.saveAsImage, &QAction::triggered, this, &ExportControl::saveAsImage);
    connect(actions.printSimulation, &QAction::triggered, this, [this] { print(m_areas.simulation); });
    connect(actions.printGrid, &QAction::triggered, this,
            [this] { PictureExport::PrintGrid(m_areas.grid, m_mainWindow.windowTitle(), &m_mainWindow); });
    connect(actions.printGraphs, &QAction::triggered, this, [this] { print(m_areas.graphs); });
    connect(actions.printField, &QAction::triggered, this, [this] { print(m_areas.finishedField()); });
    connect(actions.copySimulation, &QAction::triggered, this, [this] { copy(m_areas.simulation); });
    connect(actions.copyGrid, &QAction::triggered, this, [this] { copy(m_areas.grid); });
    connect(actions.copyGraphs, &QAction::triggered, this, [this] { copy(m_areas.graphs); });
    connect(actions.copyField, &QAction::triggered, this, [this] { copy(m_areas.finishedField()); });
    connect(&tabs, &QTabWidget::currentChanged, this, &ExportControl::tabOpened);
    connect(&events, &ProgramEvents::stageChanged, this, [this](Stage stage) { m_entries.applyStage(stage); });
    connect(&events, &ProgramEvents::setupReplaced, this, [this](SetupSource source) {
        m_entries.reset();
        if (source == SetupSource::File)
            m_entries.gridFilled();
    });
    connect(&events, &ProgramEvents::prepared, this, [this] { m_entries.gridFilled(); });
}

void ExportControl::tabOpened(int index)
{
    if (m_tabs.widget(index) == &m_areas.graphs)
        m_entries.graphsShown();
    else if (m_tabs.widget(index) == &m_areas.fieldTab)
        m_entries.fieldShown();
}

void ExportControl::print(QWidget &area)
{
    PictureExport::PrintPicture(PictureExport::Capture(area), m_mainWindow.windowTitle(), &m_mainWindow);
}

void ExportControl::copy(QWidget &area) { PictureExport::CopyPicture(area); }

void ExportControl::saveAsImage()
{
    const QString pictures = UserFolders::current().picturesFolder();
    // A user without a pictures folder starts in the home folder.
    const QString folder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    const QString path = FileDialogService::current().choose(SaveImageDialog, folder, &m_mainWindow);
    // The simulation view, whichever tab is in front.
    if (!path.isEmpty())
        PictureExport::SavePicture(PictureExport::Capture(m_areas.simulation), path);
}
