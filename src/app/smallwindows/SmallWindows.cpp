#include "app/smallwindows/SmallWindows.h"

#include "app/services/UserFolders.h"
#include "app/smallwindows/FormAbout.h"
#include "app/smallwindows/FormChooseBg.h"
#include "app/smallwindows/PowerStatus.h"
#include "app/smallwindows/UBatteryWarning.h"
#include "app/state/ProgramState.h"
#include "app/themes/ThemeEdit.h"
#include "app/themes/ThemeLook.h"
#include "app/themes/ThemeMenu.h"
#include "app/themes/UiThemes.h"

#include <QAction>
#include <QActionGroup>

#include <cmath>

SmallWindows::SmallWindows(ProgramState &state, ProgramEvents &events, Entries entries, QWidget &mainWindow,
                           const QWidget &controlPanel, QWidget &view, TMyGrid &grid)
    : QObject(&mainWindow)
    , m_state(state)
    , m_entries(entries)
    , m_mainWindow(mainWindow)
    , m_controlPanel(controlPanel)
    , m_view(view)
    , m_grid(grid)
    , m_formBg(new TFormBg(state, &mainWindow))
{
    connect(m_formBg, &TFormBg::backgroundChosen, &m_view, qOverload<>(&QWidget::update));
    connect(m_formBg, &TFormBg::backgroundChosen, this, &SmallWindows::backgroundChosen);
    connect(&entries.themes, &QActionGroup::triggered, this, &SmallWindows::ItemSkinBlendClick);
    connect(&entries.changeBackground, &QAction::triggered, this, &SmallWindows::MnChangeBgClick);
    connect(&entries.about, &QAction::triggered, this, [this] { MnAboutClick(&m_mainWindow); });
    connect(&events, &ProgramEvents::stageChanged, this, &SmallWindows::applyStage);
}

void SmallWindows::applyStage(Stage stage)
{
    m_entries.changeBackground.setEnabled(WithSimulation.contains(stage) &&
                                          m_state.collection().Options.ShowStarBKG);
}

void SmallWindows::startUp()
{
    const QString userFolder = UserFolders::current().userFolder();
    ShowBatteryWarningAtStart(QString::fromLatin1(LinuxPowerSupplyFolder), BatteryMarkerPath(userFolder),
                              &m_mainWindow);
    SetStyleBookFromFile();
}

void SmallWindows::SetStyleBookFromFile()
{
    const int tag = ReadStoredTheme(StyleFilePath(UserFolders::current().userFolder()));
    if (!ThemeByTag(tag))
        return;
    SetCurrentTheme(tag);
    ApplyThemeAt(m_mainWindow, ThemedWindow::Main, ThemeMoment::Start);
    TickThemeEntry(m_entries.themes, tag);
}

void SmallWindows::ItemSkinBlendClick(QAction *sender)
{
    const int tag = sender->data().toInt();
    sender->setChecked(true);
    // The editor would otherwise outlive the change of look with its half-typed text.
    CancelCellEdit(m_grid);
    SetCurrentTheme(tag);
    ApplyThemeAt(m_mainWindow, ThemedWindow::Main, ThemeMoment::Change);
    ApplyThemeAt(*m_formBg, ThemedWindow::BackgroundChooser, ThemeMoment::Change);
    // Without the folder (made with the activities) the choice lasts until the program ends.
    WriteStoredTheme(StyleFilePath(UserFolders::current().userFolder()), tag);
}

void SmallWindows::MnChangeBgClick()
{
    const QPoint offset(int(std::lrint(m_controlPanel.width() + m_controlPanel.x() + 60)),
                        int(std::lrint(100 * m_state.FormScale)));
    m_formBg->FormShow(m_mainWindow.mapToGlobal(offset), m_view.height());
    m_formBg->exec();
}
