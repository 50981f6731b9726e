#pragma once

#include "core/DataRecords.h"

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The main window's actions and its menu bar: File (New Simulation, Open..., Save as..., the picture
// export, print and copy entries, the data's Export Data... and Copy Data, Exit), Edit (Undo, Redo of the
// set-up's rows), Show (the display switches, the readout's Speed, Acceleration, Distance and Energy, the
// view's Names, Marks as Dots and Clear Trails, and Orbit Elements) and Miscellaneous
// (Time in Seconds, Variable Time Interval, Reverse Orbits, Change Velocities..., Change Background, Change
// UI Theme, Advanced Options...) and Help (Help, Check For Updates, About...), with their shortcuts and check
// marks, and the control panel's Start/Stop and zoom actions.
class MainMenus : public QObject {
    Q_OBJECT
public:
    explicit MainMenus(QMainWindow *window);

    QAction *ActionNewSim, *ActionOpen, *ActionSave, *ActionExit;
    QAction *MnSaveAsImage, *MnPrintSim, *MnPrintGrid, *MnPrintGraphs, *MnPrintField;
    QAction *MnCopyGrid, *MnCopySimulation, *MnCopyGraphs, *MnCopyField;
    QAction *MnExportData, *MnCopyData;
    QAction *ActionStartStop, *ActionZoomIn, *ActionZoomOut;
    // The "Simulation" menu: the control panel's buttons and the drawer's, for the keyboard.
    QMenu *SimulationMenu;
    QAction *ActionIncDeltaT, *ActionDecDeltaT, *ActionParameters;
    QMenu *TextSizeMenu;
    QActionGroup *TextSizeEntries;  // "Text Size": 100 %, 125 %, 150 %, 200 %; each entry's data its percentage
    QMenu *LanguageMenu;
    QActionGroup *LanguageEntries;  // "Language": the desktop's, then each language; each entry's data its tag
    QAction *MnTime, *MnOrbits, *MnStartPos, *MnIntermedPos, *MnOrbitProjec;
    QAction *MnSpeed, *MnAcc, *MnDist, *MnEnergy;
    QAction *MnVelVector, *MnAccVector;
    QAction *MnNames, *MnMarksAsDots, *MnClearTrails;
    QAction *MnUndo, *MnRedo;
    QAction *MnOrbitElements;  // the panel's switch, kept by the program rather than the set-up
    QAction *MenuSeconds, *MenuVarDt, *MnReverseOrbits;
    QAction *MenuTutorial, *MnCheckUpdates, *MnAbout;
    QAction *MnChangeVel, *MnAdvOptions;  // open the settings dialogs
    QAction *MnChangeBg;
    QMenu *ItemChangeSkin;
    QActionGroup *ThemeEntries;  // the eight entries of "Change UI Theme"
    QMenu *FileMenu;
    QMenu *HelpMenu;

    // Every check entry with the switch it stands for.
    using Switch = bool TCollectionOptions::*;
    const std::vector<std::pair<QAction *, Switch>> &switchEntries() const { return m_switches; }
    // The check marks as switches (the members no entry shows stay false), and the reverse.
    TCollectionOptions checks() const;
    void setChecks(const TCollectionOptions &options);

private:
    std::vector<std::pair<QAction *, Switch>> m_switches;
};
