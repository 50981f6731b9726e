#include "app/window/TForm1.h"

#include "app/activities/ActivitesViewer.h"
#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/export/ExportEntries.h"
#include "app/graphs/GraphsTab.h"
#include "app/secondvp/SecondViewportControl.h"
#include "app/simulation/RunControl.h"
#include "app/simulation/SimulationControls.h"
#include "app/services/UserFolders.h"
#include "app/smallwindows/PowerStatus.h"
#include "app/smallwindows/UBatteryWarning.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateCheck.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/Pictures.h"
#include "app/window/SimulationPage.h"
#include "app/window/ViewportWidget.h"
#include "render/ProgramData.h"

#include <QAction>
#include <QFileInfo>
#include <QTabWidget>

TForm1::TForm1(ProgramServices services, NumberLocale locale, QStringList arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_arguments(std::move(arguments))
    , m_state(std::make_unique<ProgramState>(locale))
    , m_menus(new MainMenus(this))
    , m_run(new RunControl(*m_state, this))
    , TabControl1(new QTabWidget(this))
    , m_page(nullptr)
    , m_hint(std::make_unique<TFormActivityHint>())
    , m_activities(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zentavo"));
    setWindowIcon(ProgramIcon(QStringLiteral("Zentavo")));
    setMinimumSize(200, 200);
    ProgramFolder = ProgramData::folder();
    resize(1600, 900);
    buildTabs();
    wireMenus();
    wireSwitches();
    wirePage();
    wireExport();
    // After wirePage: the camera boxes change the camera before the second view redraws.
    m_secondVP = new SecondViewportControl(*m_state, *m_page, *TabControl1, *m_run, this);
    wireDialogs();
    buildFieldTab();
    wireHelpMenu();
    wireSmallWindows();
}

TForm1::~TForm1()
{
    m_state->MainViewport.TimerViewPort.stop();
    // A download still running writes into the state's pending installer as it is abandoned.
    delete m_updateCheck->updateWindow();
    // The widgets show the state's viewport: they go first.
    delete TabControl1;
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The window manager normally keeps the minimum; without one the window corrects itself.
    if (width() < minimumWidth() || height() < minimumHeight())
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
    ResizeGraphs();
}

void TForm1::buildTabs()
{
    m_page = new SimulationPage(m_state->MainViewport, *m_menus, m_state->locale);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(m_page, QStringLiteral("Simulation"));
    m_activities = new ActivitesViewer(m_hint.get());
    m_activities->setObjectName(QStringLiteral("TabItem2"));
    TabControl1->addTab(m_activities, QStringLiteral("Activities"));
    m_graphs = std::make_unique<GraphsTab>(*TabControl1, m_state->locale);
    GraphsRect = m_graphs->rect();
    PanelField = new QWidget;
    PanelField->setObjectName(QStringLiteral("PanelField"));
    TabControl1->addTab(PanelField, QStringLiteral("Gravitational Field"));
    // Activities shows with an opened activity's page; the others once their content exists.
    for (int tab : {TabActivities, TabField})
        TabControl1->setTabVisible(tab, false);
    setCentralWidget(TabControl1);
    connect(TabControl1, &QTabWidget::currentChanged, this, &TForm1::tabChanged);
}

void TForm1::tabChanged(int index)
{
    if (index == TabActivities) {
        m_activities->activate();
        return;
    }
    m_activities->deactivate();
    if (index == TabSimulation || index == TabGraphs)
        m_hint->hide();
    if (index == TabGraphs)
        TabItem3Click();
    if (index == TabField)
        TabItem4Click();
}

void TForm1::wireMenus()
{
    connect(m_menus->ActionNewSim, &QAction::triggered, this, &TForm1::ActionNewSimExecute);
    connect(m_menus->ActionOpen, &QAction::triggered, this, &TForm1::ActionOpenExecute);
    connect(m_menus->ActionSave, &QAction::triggered, this, &TForm1::ActionSaveExecute);
    connect(m_menus->ActionExit, &QAction::triggered, this, &QWidget::close);
    connect(m_menus->ActionStartStop, &QAction::triggered, m_run, &RunControl::ActionStartStopExecute);
    connect(m_menus->ActionZoomIn, &QAction::triggered, this, [this] {
        if (ZoomIn(*m_state, float(width()), float(height())))
            viewChanged();
    });
    connect(m_menus->ActionZoomOut, &QAction::triggered, this, [this] {
        ZoomOut(*m_state);
        viewChanged();
    });
    connect(m_menus->MnReverseOrbits, &QAction::triggered, this,
            [this](bool checked) { SetOrbitsReversed(*m_state, checked); });
    connect(m_run, &RunControl::runningChanged, this, &TForm1::runningChanged);
    connect(m_run, &RunControl::ticked, this, &TForm1::tickDrawn);
}

void TForm1::wireSwitches()
{
    const QAction *readoutEntries[] = {m_menus->MnSpeed, m_menus->MnAcc, m_menus->MnDist, m_menus->MnEnergy};
    for (const auto &[action, option] : m_menus->switchEntries()) {
        const bool readout = std::find(std::begin(readoutEntries), std::end(readoutEntries), action) != std::end(readoutEntries);
        connect(action, &QAction::triggered, this, [this, option = option, readout](bool checked) {
            if (option == &TCollectionOptions::VarDt) {
                SetVariableTimeInterval(*m_state, checked);
                return;
            }
            SetOption(*m_state, option, checked);
            if (option == &TCollectionOptions::ShowTime)
                refreshTime();
            if (readout)
                refreshReadout();
        });
    }
}

void TForm1::wirePage()
{
    ControlPanel *panel = m_page->controlPanel();
    connect(panel, &ControlPanel::deltaTChanged, this, [this, panel](DeltaTChange change) {
        ChangeDeltaT(*m_state, change);
        panel->setDeltaTHints(DeltaTHints(m_state->collection(), HintMoment::Changed, m_state->locale));
    });
    connect(panel, &ControlPanel::angleChanged, this, [this](int degrees) {
        SetCameraAngle(*m_state, degrees);
        viewChanged();
    });
    connect(panel, &ControlPanel::distanceChanged, this, [this](double fraction) {
        SetCameraDistance(*m_state, fraction);
        viewChanged();
    });
    connect(m_page->panGadget(), &PanGadget::panClicked, this, [this](PanDirection direction) {
        Pan(*m_state, direction);
        viewChanged();
    });
    connect(m_page->view(), &ViewportWidget::resized, this, [this](QSize size) {
        ResizeView(*m_state, float(size.width()), float(size.height()));
        m_page->placeReadout();
    });
    connect(m_page, &SimulationPage::drawerShown, this, &TForm1::MultiView1Shown);
    connect(m_page, &SimulationPage::drawerHidden, this, &TForm1::MultiView1Hidden);
    connect(m_page->drawer(), &ParametersDrawer::okClicked, this, &TForm1::btOKClick);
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
    ShowBatteryWarningAtStart(QString::fromLatin1(LinuxPowerSupplyFolder),
                              BatteryMarkerPath(m_services.folders.programFolder()), this);
    SetStyleBookFromFile();
    m_state->FormScale = float(devicePixelRatioF());
    m_state->MainViewport.setFormScale(m_state->FormScale);
    m_state->FieldViewport.setFormScale(m_state->FormScale);
    m_state->VarDtHintPending = true;
    newSimulation();
    if (!m_arguments.isEmpty() && QFileInfo(m_arguments.constFirst()).isFile())
        OpenParamString(m_arguments.constFirst());
}

void TForm1::viewChanged() { m_page->view()->update(); }
