#include "app/help/HelpMenu.h"

#include "app/activities/FormHelp.h"
#include "app/state/ProgramState.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateCheck.h"
#include "render/ProgramData.h"

#include <QAction>
#include <QPlainTextEdit>

HelpMenu::HelpMenu(const ProgramState &state, QAction &help, QAction &checkUpdates, QWidget &mainWindow)
    : QObject(&mainWindow)
    , m_state(state)
    , m_mainWindow(mainWindow)
    , m_dataFolder(ProgramData::folder())
    // On the window itself rather than a tab, so that the notice shows whichever tab is open.
    , m_notice(new QPlainTextEdit(&mainWindow))
    , m_updateCheck(new UpdateCheck(mainWindow, *m_notice, m_installer, loadUpdateSettings()))
{
    m_notice->setObjectName(QStringLiteral("MemoWait"));
    m_notice->setReadOnly(true);
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notice->hide();
    connect(&help, &QAction::triggered, this, &HelpMenu::MenuTutorialClick);
    connect(&checkUpdates, &QAction::triggered, m_updateCheck, &UpdateCheck::MnCheckUpdatesClick);
}

// A download still running writes into the pending installer as it is abandoned.
HelpMenu::~HelpMenu() { delete m_updateCheck->updateWindow(); }

void HelpMenu::MenuTutorialClick() { ::MenuTutorialClick(m_help, m_dataFolder, m_state.FormScale, &m_mainWindow); }

void HelpMenu::programEnds()
{
    if (TFormUpdate *update = m_updateCheck->updateWindow())
        update->close();
    StartPendingInstaller(m_installer);
    m_installer.InstallerPending = false;
}
