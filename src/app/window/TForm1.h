#pragma once

#include "app/files/SetupSnapshot.h"
#include "app/services/ProgramServices.h"
#include "app/state/ProgramState.h"
#include "app/state/SetupControls.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class ActivitesViewer;
class ExportEntries;
class FieldPanel;
class GraphsRect;
class GraphsTab;
class MainMenus;
class QAction;
class QPlainTextEdit;
class TFormActivityHint;
class THelpForm;
class QTabWidget;
class TFormBg;
class RunControl;
class SecondViewportControl;
class SimulationPage;
class UpdateCheck;

// The main window: the menus, the four tabs and the Simulation tab's page, wired to the program state,
// the run loop, the controls and the file commands. It holds the one ProgramState every part reaches.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line after the program name; the first one names a file to open.
    TForm1(ProgramServices services, NumberLocale locale, QStringList arguments = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    enum Tab { TabSimulation, TabActivities, TabGraphs, TabField };

    ProgramState &state() { return *m_state; }
    MainMenus &menus() { return *m_menus; }
    SimulationPage &page() { return *m_page; }
    RunControl &runControl() { return *m_run; }
    SecondViewportControl &secondViewport() { return *m_secondVP; }
    QTabWidget &tabs() { return *TabControl1; }
    ActivitesViewer *activities() const { return m_activities; }
    GraphsTab &graphsTab() { return *m_graphs; }
    ::GraphsRect *GraphsRect = nullptr;  // the Graphs tab's content area
    QWidget *PanelField = nullptr;  // the Gravitational Field tab's content area
    FieldPanel *fieldPanel() const { return m_fieldPanel; }
    TFormActivityHint *activityHint() const { return m_hint.get(); }
    THelpForm *helpWindow() const { return m_help.get(); }
    UpdateCheck *updateCheck() const { return m_updateCheck; }
    QPlainTextEdit *MemoWait = nullptr;  // the update check's notice, over whichever tab shows
    QString ProgramFolder;               // the program's data folder, which holds "Help"

    // File commands (TForm1Files.cpp). New, Open and the window's close ask before they discard a set-up
    // that differs from the one last opened or saved. Save as returns whether it saved.
    void ActionNewSimExecute();
    void ActionOpenExecute();
    void OpenParamString(const QString &fileName);
    bool ActionSaveExecute();
    bool setupChanged() const;

    // The OK button of the drawer and the run state (TForm1Handlers.cpp).
    void btOKClick();
    void ActionEnable(bool enable);

    // Themes and the small windows (TForm1SmallWindows.cpp).
    void SetStyleBookFromFile();
    void ItemSkinBlendClick(QAction *sender);
    void MnChangeBgClick();
    TFormBg &backgroundChooser() { return *m_formBg; }
    // Printing, copying and saving as a picture (TForm1Export.cpp). PrintWhat: "sim", "graphs" or "field".
    void Print(const QString &PrintWhat);
    void MnSaveAsImageClick();
    void MnPrintGridClick();
    void MnCopyGridClick();

    // The settings dialogs of the Miscellaneous menu (TForm1Dialogs.cpp): each opening makes a dialog
    // that frees itself when it closes.
    void MnAdvOptionsClick();
    void MnChangeVelClick();

    // The field tab (TForm1Field.cpp) and the Help menu (TForm1HelpMenu.cpp).
    void TabItem4Click();
    void CbFieldClick();
    void MenuTutorialClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTabs();
    void wireMenus();
    void wireSwitches();
    void wirePage();
    void wireExport();
    QWidget *captureArea(const QString &what);
    void wireDialogs();
    void enableDialogEntries(bool enable);
    void FormShow();
    void buildFieldTab();
    void refreshFieldTab();
    void clearFieldTab();
    void wireHelpMenu();

    SetupControls readControls() const;
    void showControls(const SetupControls &controls);
    void newSimulation();
    // The dialog's road, and the command line's at start: it reads any name but ".sim" as a .simx file,
    // keeps the star picture New has just drawn and looks for an ".html" page only.
    enum class OpenRoad { Dialog, CommandLine };
    void openFile(const QString &path, OpenRoad road);
    void resetWindow();
    SetupSnapshot setupOnScreen() const;
    bool mayDiscardSetup();
    bool saveSetupOnScreen();
    void tabChanged(int index);
    // The Graphs tab (TForm1Graphs.cpp).
    void TabItem3Click();
    void ResizeGraphs();
    void showPreparedState(const struct PreparationOutcome &outcome);
    void MultiView1Shown();
    void MultiView1Hidden();
    void runningChanged(bool running);
    void tickDrawn();
    void refreshReadout();
    void refreshTime();
    void viewChanged();
    void wireSmallWindows();

    ProgramServices m_services;
    QStringList m_arguments;
    std::unique_ptr<ProgramState> m_state;
    MainMenus *m_menus;
    RunControl *m_run;
    QTabWidget *TabControl1;
    SimulationPage *m_page;
    TFormBg *m_formBg = nullptr;
    std::unique_ptr<ExportEntries> m_export;
    std::unique_ptr<TFormActivityHint> m_hint;
    ActivitesViewer *m_activities;
    std::unique_ptr<GraphsTab> m_graphs;
    std::unique_ptr<THelpForm> m_help;
    SecondViewportControl *m_secondVP = nullptr;
    FieldPanel *m_fieldPanel = nullptr;
    UpdateCheck *m_updateCheck = nullptr;
    SetupSnapshot m_savedSetup;  // the set-up last opened, saved or begun with New
    bool m_shown = false;
};
