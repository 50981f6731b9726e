#pragma once

#include "app/update/ProgramVersion.h"
#include "app/update/UpdateSettings.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QPlainTextEdit;
class QWidget;
class TFormUpdate;
struct PendingInstaller;

// "Check For Updates": asks the update server for its newest version and, when that is newer than this
// program, fetches its description and opens the update window. The requests run without blocking, so
// the main window keeps painting and reacting; the notice MemoWait stands over it until the answer is
// in, and a click meanwhile does not start a second check. Owned by the main window, whose notice and
// pending installer it uses; user-interface thread only.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(QWidget &mainWindow, QPlainTextEdit &MemoWait, PendingInstaller &pending,
                const UpdateSettings &settings, int programVersionNr = ProgramVersionNr);

    // The menu handler. With an update window already open, that window comes to the front instead.
    void MnCheckUpdatesClick();
    bool isChecking() const { return m_checking; }
    // The update window this check opened, while it is open.
    TFormUpdate *updateWindow() const { return m_updateWindow; }

    // The server's newest version: 0 when it cannot be reached or does not answer with status 200,
    // nullopt when its answer is not a whole number.
    void GetVersionNumber(std::function<void(std::optional<int>)> done);
    // The description of the newest version; empty when it cannot be fetched.
    void GetVersionInfo(std::function<void(const QString &)> done);
    // Compares the server's version with this program's and tells the user about every outcome but a
    // newer version.
    void NewVersionAvailable(std::function<void(bool)> done);

signals:
    // Every outcome has been shown and the notice is hidden.
    void checkFinished();

private:
    void showWaitNotice();
    void openUpdateWindow(const QString &description);
    void finish();

    QWidget &m_mainWindow;
    QPlainTextEdit &MemoWait;
    PendingInstaller &m_pending;
    UpdateSettings m_settings;
    int m_programVersionNr;
    QNetworkAccessManager *m_client;
    QPointer<TFormUpdate> m_updateWindow;
    bool m_checking = false;
};
