#include "app/window/TForm1.h"

#include "app/secondvp/SecondViewportControl.h"
#include "app/services/UserFolders.h"
#include "app/smallwindows/FormAbout.h"
#include "app/smallwindows/FormChooseBg.h"
#include "app/themes/ThemeEdit.h"
#include "app/themes/ThemeLook.h"
#include "app/themes/ThemeMenu.h"
#include "app/themes/UiThemes.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "app/window/ViewportWidget.h"

#include <QAction>
#include <QActionGroup>

#include <cmath>

void TForm1::wireSmallWindows()
{
    m_formBg = new TFormBg(*m_state, this);
    connect(m_formBg, &TFormBg::backgroundChosen, this, &TForm1::viewChanged);
    connect(m_formBg, &TFormBg::backgroundChosen, m_secondVP, &SecondViewportControl::followBackground);
    connect(m_menus->ThemeEntries, &QActionGroup::triggered, this, &TForm1::ItemSkinBlendClick);
    connect(m_menus->MnChangeBg, &QAction::triggered, this, &TForm1::MnChangeBgClick);
    connect(m_menus->MnAbout, &QAction::triggered, this, [this] { MnAboutClick(this); });
}

void TForm1::SetStyleBookFromFile()
{
    const int tag = ReadStoredTheme(StyleFilePath(m_services.folders.programFolder()));
    if (!ThemeByTag(tag))
        return;
    SetCurrentTheme(tag);
    ApplyThemeAt(*this, ThemedWindow::Main, ThemeMoment::Start);
    TickThemeEntry(*m_menus->ThemeEntries, tag);
}

void TForm1::ItemSkinBlendClick(QAction *sender)
{
    const int tag = sender->data().toInt();
    sender->setChecked(true);
    // The editor would otherwise outlive the change of look with its half-typed text.
    CancelCellEdit(*m_page->drawer()->grid());
    SetCurrentTheme(tag);
    ApplyThemeAt(*this, ThemedWindow::Main, ThemeMoment::Change);
    ApplyThemeAt(*m_formBg, ThemedWindow::BackgroundChooser, ThemeMoment::Change);
    // Without the folder (made with the activities) the choice lasts until the program ends.
    WriteStoredTheme(StyleFilePath(m_services.folders.programFolder()), tag);
}

void TForm1::MnChangeBgClick()
{
    const ControlPanel *panel = m_page->controlPanel();
    const QPoint offset(int(std::lrint(panel->width() + panel->x() + 60)),
                        int(std::lrint(100 * m_state->FormScale)));
    m_formBg->FormShow(mapToGlobal(offset), m_page->view()->height());
    m_formBg->exec();
}
