#include "app/window/MainMenus.h"

#include "app/language/LanguageMenu.h"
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
    FileMenu = bar->addMenu(tr("File"));
    ActionNewSim = entry(FileMenu, tr("New Simulation"), QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionOpen = entry(FileMenu, tr("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    ActionSave = entry(FileMenu, tr("Save as..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    MnSaveAsImage = entry(FileMenu, tr("Save as Image..."));
    FileMenu->addSeparator();
    MnPrintSim = entry(FileMenu, tr("Print Simulation Window..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    MnPrintGrid = entry(FileMenu, tr("Print Parameter Grid..."));
    MnPrintGraphs = entry(FileMenu, tr("Print Graphs..."));
    MnPrintField = entry(FileMenu, tr("Print Gravitational Field..."));
    FileMenu->addSeparator();
    MnCopyGrid = entry(FileMenu, tr("Copy Parameter Grid"));
    MnCopySimulation = entry(FileMenu, tr("Copy Simulation Window"));
    MnCopyGraphs = entry(FileMenu, tr("Copy Graphs"));
    MnCopyField = entry(FileMenu, tr("Copy Gravitational Field"));
    FileMenu->addSeparator();
    MnExportData = entry(FileMenu, tr("Export Data..."));
    MnCopyData = entry(FileMenu, tr("Copy Data"));
    FileMenu->addSeparator();
    ActionExit = entry(FileMenu, tr("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *edit = bar->addMenu(tr("Edit"));
    MnUndo = entry(edit, tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    MnRedo = entry(edit, tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    QMenu *show = bar->addMenu(tr("Show"));
    MnTime = checkEntry(show, tr("Time"));
    MnOrbits = checkEntry(show, tr("Orbits"));
    MnStartPos = checkEntry(show, tr("Start Positions"));
    MnIntermedPos = checkEntry(show, tr("Periodic Positions"));
    MnOrbitProjec = checkEntry(show, tr("Orbit Projection"));
    show->addSeparator();
    MnSpeed = checkEntry(show, tr("Speed"));
    MnAcc = checkEntry(show, tr("Acceleration"));
    MnDist = checkEntry(show, tr("Distance"));
    MnEnergy = checkEntry(show, tr("Energy"));
    show->addSeparator();
    MnVelVector = checkEntry(show, tr("Velocity Vector"));
    MnAccVector = checkEntry(show, tr("Acceleration Vector"));
    show->addSeparator();
    MnNames = checkEntry(show, tr("Names"));
    MnMarksAsDots = checkEntry(show, tr("Marks as Dots"));
    MnClearTrails = entry(show, tr("Clear Trails"));
    show->addSeparator();
    MnOrbitElements = checkEntry(show, tr("Orbit Elements"));

    QMenu *misc = bar->addMenu(tr("Miscellaneous"));
    MenuSeconds = checkEntry(misc, tr("Time in Seconds"));
    MenuVarDt = checkEntry(misc, tr("Variable Time Interval"));
    MnReverseOrbits = checkEntry(misc, tr("Reverse Orbits"));
    MnChangeVel = entry(misc, tr("Change Velocities..."));
    MnChangeBg = entry(misc, tr("Change Background"));
    ItemChangeSkin = misc->addMenu(tr("Change UI Theme"));
    ThemeEntries = AddThemeEntries(ItemChangeSkin);
    MnAdvOptions = entry(misc, tr("Advanced Options..."));
    TextSizeMenu = misc->addMenu(tr("Text Size"));
    TextSizeEntries = AddTextSizeEntries(TextSizeMenu);
    LanguageMenu = misc->addMenu(tr("Language"));
    LanguageEntries = AddLanguageEntries(*LanguageMenu);

    SimulationMenu = bar->addMenu(tr("Simulation"));

    HelpMenu = bar->addMenu(tr("Help"));
    MenuTutorial = entry(HelpMenu, tr("Help"), QKeySequence(Qt::Key_F1));
    MnCheckUpdates = entry(HelpMenu, tr("Check For Updates"));
    MnAbout = entry(HelpMenu, tr("About..."));

    ActionStartStop = entry(SimulationMenu, tr("Start/Stop"), QKeySequence(Qt::Key_F5));
    ActionStartStop->setToolTip(tr("Start or stop the simulation."));
    ActionZoomIn = entry(SimulationMenu, tr("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl and the key of "+" without Shift, as most keyboards need it.
    ActionZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ActionZoomIn->setToolTip(tr("Zoom in"));
    ActionZoomOut = entry(SimulationMenu, tr("Zoom out"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActionZoomOut->setToolTip(tr("Zoom out"));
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
