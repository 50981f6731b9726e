#include "app/window/TForm1.h"

#include "app/activities/ActivitiesTab.h"
#include "app/dialogs/SettingsDialogs.h"
#include "app/export/DataExportControl.h"
#include "app/export/ExportControl.h"
#include "app/field/FieldTabControl.h"
#include "app/graphs/GraphsTab.h"
#include "app/help/HelpMenu.h"
#include "app/history/SetupUndo.h"
#include "app/orbits/OrbitElementsControl.h"
#include "app/secondvp/SecondViewportControl.h"
#include "app/simulation/RunControl.h"
#include "app/smallwindows/SmallWindows.h"
#include "app/speech/ViewDescriptionControl.h"
#include "app/state/ProgramEvents.h"
#include "app/state/ProgramState.h"
#include "app/language/LanguageMenu.h"
#include "app/themes/TextSizeControl.h"
#include "app/viewtools/ViewDisplayEntries.h"
#include "app/viewtools/ViewMouseControl.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/TabPages.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SetupCommands.h"
#include "app/window/SimulationPage.h"
#include "app/window/ViewControls.h"
#include "graphs/GraphsRect.h"
#include "input/InputGrid.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>

TForm1::TForm1(NumberLocale locale, QStringList arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_comboBoxSpeech()
    , m_arguments(std::move(arguments))
    , m_state(std::make_unique<ProgramState>(locale))
    , m_events(new ProgramEvents(this))
    , m_menus(new MainMenus(this))
    , m_run(new RunControl(*m_state, this))
    , TabControl1(new TabPages(this))
    , m_page(new SimulationPage(m_state->MainViewport, *m_menus, locale))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zentavo"));
    setWindowIcon(ProgramIcon(QStringLiteral("Zentavo")));
    setMinimumSize(200, 200);
    resize(1600, 900);
    buildTabs();
    buildFeatures();
    m_setup->refreshStage();
}

TForm1::~TForm1()
{
    m_state->MainViewport.TimerViewPort.stop();
    // The widgets show the state's viewport: they go first, without telling anyone of the tabs they leave.
    TabControl1->blockSignals(true);
    delete TabControl1;
}

// The tabs in their order (Tab): Activities shows with an opened activity's page, the others once their
// content exists.
void TForm1::buildTabs()
{
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(m_page, tr("Simulation"));
    m_activities = new ActivitiesTab(*TabControl1, {TabSimulation, TabGraphs});
    m_graphs = new GraphsTab(*m_state, *m_events, *m_run, *TabControl1);
    ParametersDrawer &drawer = *m_page->drawer();
    m_field = new FieldTabControl(*m_state, *m_events, *TabControl1, *drawer.fieldBox(), *drawer.grid());
    setCentralWidget(TabControl1);
    connect(m_field, &FieldTabControl::parametersAsked, this, [this] {
        TabControl1->setCurrentWidget(m_page);
        m_page->openDrawer();
    });
}

void TForm1::buildFeatures()
{
    ProgramState &state = *m_state;
    ProgramEvents &events = *m_events;
    MainMenus &m = *m_menus;
    ParametersDrawer &drawer = *m_page->drawer();
    ControlPanel &panel = *m_page->controlPanel();
    m_setup = new SetupCommands(state, events, m, *m_page, *TabControl1, *m_activities, *m_run, *this);
    m_view = new ViewControls(state, events, m, *m_page, *m_run, *this);
    m_secondVP = new SecondViewportControl(state, events, *drawer.secondViewportBox(), *drawer.centralBodyBox(),
                                           *TabControl1, *m_run, OrbitReadout::PanelWidth, this);
    m_dialogs = new SettingsDialogs(state, events, *m.MnAdvOptions, *m.MnChangeVel, *drawer.fieldBox(), panel, this);
    const ExportActions exportActions{m.MnSaveAsImage, m.MnPrintSim,    m.MnCopySimulation,
                                      m.MnPrintGrid,   m.MnCopyGrid,    m.MnPrintGraphs,
                                      m.MnCopyGraphs,  m.MnPrintField,  m.MnCopyField};
    m_export = new ExportControl(events, exportActions,
                                 {*m_page, *drawer.grid(), *m_graphs->rect(), m_field->page(),
                                  [this]() -> QWidget & { return m_field->finishedView(); }},
                                 *TabControl1, *this);
    new DataExportControl(state, events, *m.MnExportData, *m.MnCopyData, *this);
    new OrbitElementsControl(state, events, *m.MnOrbitElements, *m.MenuSeconds, *m_run,
                             *m_page->orbitElementsPanel());
    m_smallWindows = new SmallWindows(state, events, {*m.MnChangeBg, *m.ThemeEntries, *m.MnAbout}, *this, panel,
                                      *m_page->view(), *drawer.grid());
    m_help = new HelpMenu(state, *m.MenuTutorial, *m.MnCheckUpdates, *this);
    new ViewDescriptionControl(state, events, *m_run, *m_page->view());
    new TextSizeControl(*m.TextSizeEntries, this);
    new LanguageControl(*m.LanguageEntries, this);
    buildHands();
    connect(m_dialogs, &SettingsDialogs::optionsApplied, m_field, &FieldTabControl::redrawIfShown);
    connect(m_dialogs, &SettingsDialogs::velocitiesChanged, m_view, &ViewControls::refreshReadout);
    connect(m_smallWindows, &SmallWindows::backgroundChosen, m_secondVP, &SecondViewportControl::followBackground);
}

// The mouse on the view, the Show menu's view entries and the set-up's history: a drag, and undoing or
// redoing one, prepares the simulation again as OK does.
void TForm1::buildHands()
{
    MainMenus &m = *m_menus;
    TMyGrid &grid = *m_page->drawer()->grid();
    m_undo = new SetupUndo(*m_events, grid, *m.MnUndo, *m.MnRedo, this);
    m_viewMouse = new ViewMouseControl(*m_state, *m_events,
                                       {*m_page->view(), *m.ActionZoomIn, *m.ActionZoomOut,
                                        *m_page->controlPanel()->SpinBox1, grid, [this] { return m_setup->readControls(); }});
    m_viewDisplay = new ViewDisplayEntries(*m_state, *m_events, {*m.MnNames, *m.MnMarksAsDots, *m.MnClearTrails},
                                           *m_page->view());
    connect(m_viewMouse, &ViewMouseControl::dropped, this,
            [this](const std::vector<TCelObjData> &before, const std::vector<TCelObjData> &after) {
                m_undo->recordDrag(before, after);
                m_setup->confirm();
            });
    connect(m_undo, &SetupUndo::dragStepApplied, m_setup, &SetupCommands::confirm);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The window manager normally keeps the minimum; without one the window corrects itself.
    if (width() < minimumWidth() || height() < minimumHeight())
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
    // The constructor sizes the window before its tabs exist.
    if (m_graphs)
        m_graphs->windowResized();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TForm1::FormShow()
{
    m_smallWindows->startUp();
    m_state->FormScale = float(devicePixelRatioF());
    m_state->MainViewport.setFormScale(m_state->FormScale);
    m_state->FieldViewport.setFormScale(m_state->FormScale);
    m_state->VarDtHintPending = true;
    m_setup->newSimulation();
    if (!m_arguments.isEmpty() && QFileInfo(m_arguments.constFirst()).isFile())
        m_setup->openCommandLineFile(m_arguments.constFirst());
}

// The program ends with its main window, unless the user keeps a changed set-up.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_setup->mayDiscardSetup()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    m_help->programEnds();
}
