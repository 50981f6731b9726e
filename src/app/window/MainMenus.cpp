#include "app/window/MainMenus.h"

#include "app/themes/TextSize.h"
#include "app/themes/ThemeMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QAction *entry(QMenu *menu, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

QAction *checkEntry(QMenu *menu, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    return action;
}

} // namespace

MainMenus::MainMenus(QMainWindow *window)
    : QObject(window)
{
    QMenuBar *bar = window->menuBar();
    FileMenu = bar->addMenu(QStringLiteral("File"));
    ActionNewSim = entry(FileMenu, QStringLiteral("New Simulation"), QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionOpen = entry(FileMenu, QStringLiteral("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    ActionSave = entry(FileMenu, QStringLiteral("Save as..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    MnSaveAsImage = entry(FileMenu, QStringLiteral("Save as Image..."));
    FileMenu->addSeparator();
    MnPrintSim = entry(FileMenu, QStringLiteral("Print Simulation Window..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    MnPrintGrid = entry(FileMenu, QStringLiteral("Print Parameter Grid..."));
    MnPrintGraphs = entry(FileMenu, QStringLiteral("Print Graphs..."));
    MnPrintField = entry(FileMenu, QStringLiteral("Print Gravitational Field..."));
    FileMenu->addSeparator();
    MnCopyGrid = entry(FileMenu, QStringLiteral("Copy Parameter Grid"));
    MnCopySimulation = entry(FileMenu, QStringLiteral("Copy Simulation Window"));
    MnCopyGraphs = entry(FileMenu, QStringLiteral("Copy Graphs"));
    MnCopyField = entry(FileMenu, QStringLiteral("Copy Gravitational Field"));
    FileMenu->addSeparator();
    MnExportData = entry(FileMenu, tr("Export Data..."));
    MnCopyData = entry(FileMenu, tr("Copy Data"));
    FileMenu->addSeparator();
    ActionExit = entry(FileMenu, QStringLiteral("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *edit = bar->addMenu(tr("Edit"));
    MnUndo = entry(edit, tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    MnRedo = entry(edit, tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    QMenu *show = bar->addMenu(QStringLiteral("Show"));
    MnTime = checkEntry(show, QStringLiteral("Time"));
    MnOrbits = checkEntry(show, QStringLiteral("Orbits"));
    MnStartPos = checkEntry(show, QStringLiteral("Start Positions"));
    MnIntermedPos = checkEntry(show, QStringLiteral("Periodic Positions"));
    MnOrbitProjec = checkEntry(show, QStringLiteral("Orbit Projection"));
    show->addSeparator();
    MnSpeed = checkEntry(show, QStringLiteral("Speed"));
    MnAcc = checkEntry(show, QStringLiteral("Acceleration"));
    MnDist = checkEntry(show, QStringLiteral("Distance"));
    MnEnergy = checkEntry(show, QStringLiteral("Energy"));
    show->addSeparator();
    MnVelVector = checkEntry(show, QStringLiteral("Velocity Vector"));
    MnAccVector = checkEntry(show, QStringLiteral("Acceleration Vector"));
    show->addSeparator();
    MnNames = checkEntry(show, tr("Names"));
    MnMarksAsDots = checkEntry(show, tr("Marks as Dots"));
    MnClearTrails = entry(show, tr("Clear Trails"));
    show->addSeparator();
    MnOrbitElements = checkEntry(show, tr("Orbit Elements"));

    QMenu *misc = bar->addMenu(QStringLiteral("Miscellaneous"));
    MenuSeconds = checkEntry(misc, QStringLiteral("Time in Seconds"));
    MenuVarDt = checkEntry(misc, QStringLiteral("Variable Time Interval"));
    MnReverseOrbits = checkEntry(misc, QStringLiteral("Reverse Orbits"));
    MnChangeVel = entry(misc, QStringLiteral("Change Velocities..."));
    MnChangeBg = entry(misc, QStringLiteral("Change Background"));
    ItemChangeSkin = misc->addMenu(QStringLiteral("Change UI Theme"));
    ThemeEntries = AddThemeEntries(ItemChangeSkin);
    MnAdvOptions = entry(misc, QStringLiteral("Advanced Options..."));
    TextSizeMenu = misc->addMenu(tr("Text Size"));
    TextSizeEntries = AddTextSizeEntries(TextSizeMenu);

    SimulationMenu = bar->addMenu(tr("Simulation"));

    HelpMenu = bar->addMenu(QStringLiteral("Help"));
    MenuTutorial = entry(HelpMenu, QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    MnCheckUpdates = entry(HelpMenu, QStringLiteral("Check For Updates"));
    MnAbout = entry(HelpMenu, QStringLiteral("About..."));

    ActionStartStop = entry(SimulationMenu, tr("Start/Stop"), QKeySequence(Qt::Key_F5));
    ActionStartStop->setToolTip(QStringLiteral("Start or stop the simulation."));
    ActionZoomIn = entry(SimulationMenu, QStringLiteral("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl and the key of "+" without Shift, as most keyboards need it.
    ActionZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ActionZoomIn->setToolTip(QStringLiteral("Zoom in"));
    ActionZoomOut = entry(SimulationMenu, QStringLiteral("Zoom out"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActionZoomOut->setToolTip(QStringLiteral("Zoom out"));
    ActionIncDeltaT = entry(SimulationMenu, tr("Increase Time Step"), QKeySequence(Qt::CTRL | Qt::Key_Period));
    ActionDecDeltaT = entry(SimulationMenu, tr("Decrease Time Step"), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    SimulationMenu->addSeparator();
    ActionParameters = entry(SimulationMenu, tr("Parameters"), QKeySequence(Qt::CTRL | Qt::Key_E));

    m_switches = {{MnTime, &TCollectionOptions::ShowTime},
                  {MnOrbits, &TCollectionOptions::ShowTrails},
                  {MnStartPos, &TCollectionOptions::ShowStartPos},
                  {MnIntermedPos, &TCollectionOptions::ShowIMPos},
                  {MnOrbitProjec, &TCollectionOptions::ShowOrbitProjec},
                  {MnSpeed, &TCollectionOptions::ShowVel},
                  {MnAcc, &TCollectionOptions::ShowAcc},
                  {MnDist, &TCollectionOptions::ShowDistance},
                  {MnEnergy, &TCollectionOptions::ShowEnergy},
                  {MnVelVector, &TCollectionOptions::ShowVelArrow},
                  {MnAccVector, &TCollectionOptions::ShowAccArrow},
                  {MenuSeconds, &TCollectionOptions::TimeFormatSeconds},
                  {MenuVarDt, &TCollectionOptions::VarDt}};
}

TCollectionOptions MainMenus::checks() const
{
    TCollectionOptions options;
    for (const auto &[action, option] : m_switches)
        options.*option = action->isChecked();
    return options;
}

void MainMenus::setChecks(const TCollectionOptions &options)
{
    for (const auto &[action, option] : m_switches)
        action->setChecked(options.*option);
}
