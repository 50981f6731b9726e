#pragma once

#include "app/files/SetupSnapshot.h"
#include "app/state/ProgramEvents.h"
#include "app/state/SetupControls.h"

#include <QObject>

class ActivitiesTab;
class MainMenus;
class ProgramState;
class QTabWidget;
class QWidget;
class RunControl;
class SimulationPage;
struct PreparationOutcome;

// The road from a set-up to a run in the window: New Simulation, Open... (and the command line's file),
// Save as..., Exit and the drawer's OK, over the file commands and the preparation. It fills the drawer and
// the menus' check marks, asks "Save changes to ...?" before a changed set-up is discarded, tells the
// window's parts through ProgramEvents what it did, and says where the window stands: the stage, derived
// here from the state and the drawer after each command, run change and drawer move. The File menu's
// commands are its entries. User-interface thread only.
class SetupCommands : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose caption names the set-up and which Exit closes.
    SetupCommands(ProgramState &state, ProgramEvents &events, MainMenus &menus, SimulationPage &page,
                  QTabWidget &tabs, ActivitiesTab &activities, RunControl &run, QWidget &window);

    void newSimulation();
    // New and Open ask before they discard a set-up that differs from the one last opened or saved.
    void askNewSimulation();
    void askOpen();
    // The file the command line names, read as the start-up reads it.
    void openCommandLineFile(const QString &path);
    // Save as...: whether it saved.
    bool save();
    // The drawer's OK.
    void confirm();

    // The drawer's choices with the menus' check marks: what OK prepares with.
    SetupControls readControls() const;

    bool setupChanged() const;
    // Asks about a changed set-up before it is discarded; whether the discarding may go on.
    bool mayDiscardSetup();

    // Derives the stage from the state and the drawer and announces it; after each command, run change
    // and drawer move, and once when the window is built.
    void refreshStage();

private:
    enum class OpenRoad { Dialog, CommandLine };
    void openFile(const QString &path, OpenRoad road);
    void resetWindow(SetupSource source);
    void showControls(const SetupControls &controls);
    void showPrepared(const PreparationOutcome &outcome);
    SetupSnapshot setupOnScreen() const;
    bool saveSetupOnScreen();
    void drawerClosed();
    void applyStage(Stage stage);

    ProgramState &m_state;
    ProgramEvents &m_events;
    MainMenus &m_menus;
    SimulationPage &m_page;
    QTabWidget &m_tabs;
    ActivitiesTab &m_activities;
    QWidget &m_window;
    SetupSnapshot m_savedSetup;  // the set-up last opened, saved or begun with New
};
