#include "app/window/TForm1.h"

#include "app/activities/FormHelp.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateCheck.h"
#include "app/window/MainMenus.h"

#include <QAction>
#include <QCloseEvent>
#include <QPlainTextEdit>

void TForm1::wireHelpMenu()
{
    // On the window itself rather than a tab, so that the notice shows whichever tab is open.
    MemoWait = new QPlainTextEdit(this);
    MemoWait->setObjectName(QStringLiteral("MemoWait"));
    MemoWait->setReadOnly(true);
    MemoWait->setFocusPolicy(Qt::NoFocus);
    MemoWait->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoWait->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoWait->hide();
    m_updateCheck = new UpdateCheck(*this, *MemoWait, m_state->Installer, loadUpdateSettings());
    connect(m_menus->MenuTutorial, &QAction::triggered, this, &TForm1::MenuTutorialClick);
    connect(m_menus->MnCheckUpdates, &QAction::triggered, m_updateCheck, &UpdateCheck::MnCheckUpdatesClick);
}

void TForm1::MenuTutorialClick() { ::MenuTutorialClick(m_help, ProgramFolder, m_state->FormScale, this); }

// The program ends with its main window, unless the user keeps a changed set-up. A downloaded installer
// starts now, while this window can still carry its message; a download still under way is cancelled
// first and starts nothing.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (!mayDiscardSetup()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (TFormUpdate *update = m_updateCheck->updateWindow())
        update->close();
    StartPendingInstaller(m_state->Installer);
    m_state->Installer.InstallerPending = false;
}
