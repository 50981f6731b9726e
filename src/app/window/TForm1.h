#pragma once

#include "app/widgets/ComboBoxSpeech.h"
#include "app/widgets/TabBarSpeech.h"
#include "core/NumberLocale.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class ActivitiesTab;
class ExportControl;
class FieldTabControl;
class GraphsTab;
class HelpMenu;
class MainMenus;
class ProgramEvents;
class ProgramState;
class QTabWidget;
class RunControl;
class SecondViewportControl;
class SettingsDialogs;
class SetupCommands;
class SetupUndo;
class SimulationPage;
class SmallWindows;
class ViewControls;
class ViewDisplayEntries;
class ViewMouseControl;

// The main window: it holds the one ProgramState and the menus, lays out the four tabs (the Simulation
// page, Activities, Graphs, Gravitational Field), and builds the controllers that wire themselves to the
// state, the menus and the page: the set-up road (SetupCommands, which also says the stage), the controls
// over the run and the view, and the features. The controllers hear each other through ProgramEvents.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line after the program name; the first one names a file to open.
    explicit TForm1(NumberLocale locale, QStringList arguments = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    enum Tab { TabSimulation, TabActivities, TabGraphs, TabField };

    ProgramState &state() { return *m_state; }
    MainMenus &menus() { return *m_menus; }
    RunControl &runControl() { return *m_run; }
    SetupCommands &setup() { return *m_setup; }
    ActivitiesTab &activitiesTab() { return *m_activities; }
    GraphsTab &graphsTab() { return *m_graphs; }
    FieldTabControl &fieldTab() { return *m_field; }
    SecondViewportControl &secondViewport() { return *m_secondVP; }
    SmallWindows &smallWindows() { return *m_smallWindows; }
    HelpMenu &helpMenu() { return *m_help; }
    ViewMouseControl &viewMouse() { return *m_viewMouse; }
    SetupUndo &setupUndo() { return *m_undo; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTabs();
    void buildFeatures();
    void buildHands();
    void FormShow();

    ComboBoxSpeech m_comboBoxSpeech;  // first, before the boxes it names
    TabBarSpeech m_tabBarSpeech;      // and before the tab bars
    QStringList m_arguments;
    std::unique_ptr<ProgramState> m_state;
    ProgramEvents *m_events;
    MainMenus *m_menus;
    RunControl *m_run;
    QTabWidget *TabControl1;
    SimulationPage *m_page;
    ActivitiesTab *m_activities = nullptr;
    GraphsTab *m_graphs = nullptr;
    FieldTabControl *m_field = nullptr;
    SetupCommands *m_setup = nullptr;
    ViewControls *m_view = nullptr;
    SecondViewportControl *m_secondVP = nullptr;
    SettingsDialogs *m_dialogs = nullptr;
    ExportControl *m_export = nullptr;
    SmallWindows *m_smallWindows = nullptr;
    HelpMenu *m_help = nullptr;
    ViewMouseControl *m_viewMouse = nullptr;
    ViewDisplayEntries *m_viewDisplay = nullptr;
    SetupUndo *m_undo = nullptr;
    bool m_shown = false;
};
