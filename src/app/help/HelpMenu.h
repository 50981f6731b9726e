#pragma once

#include "app/update/InstallerFile.h"

#include <QObject>
#include <QString>

#include <memory>

class ProgramState;
class QAction;
class QPlainTextEdit;
class QWidget;
class THelpForm;
class UpdateCheck;

// The Help menu's "Help" (F1) and "Check For Updates": the manual "Help/Help.html" of the data folder in
// the help window, made on first use; the update check with its notice MemoWait laid over the main window
// (whichever tab shows) and the installer a download leaves for the program's end. User-interface thread
// only; the update window a check opens is freed with this menu, before the installer it writes into.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(const ProgramState &state, QAction &help, QAction &checkUpdates, QWidget &mainWindow);
    ~HelpMenu() override;

    // Null until the manual was first shown.
    THelpForm *helpWindow() const { return m_help.get(); }
    UpdateCheck &updateCheck() const { return *m_updateCheck; }
    // The installer waiting for the program's end.
    PendingInstaller &installer() { return m_installer; }
    // The folder whose "Help" holds the manual: the program's data folder unless a test gives another.
    void setDataFolder(const QString &folder) { m_dataFolder = folder; }

    void MenuTutorialClick();
    // The program ends with its main window: an update window closes (a download still under way is
    // cancelled and starts nothing), then a downloaded installer starts while the window can still carry
    // its message.
    void programEnds();

private:
    const ProgramState &m_state;
    QWidget &m_mainWindow;
    QString m_dataFolder;
    PendingInstaller m_installer;
    std::unique_ptr<THelpForm> m_help;
    QPlainTextEdit *m_notice;
    UpdateCheck *m_updateCheck;
};
