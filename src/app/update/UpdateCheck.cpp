#include "app/update/UpdateCheck.h"

#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateServer.h"
#include "core/MessageSink.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPlainTextEdit>

UpdateCheck::UpdateCheck(QWidget &mainWindow, QPlainTextEdit &memoWait, PendingInstaller &pending,
                         const UpdateSettings &settings, int programVersionNr)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , MemoWait(memoWait)
    , m_pending(pending)
    , m_settings(settings)
    , m_programVersionNr(programVersionNr)
    , m_client(new QNetworkAccessManager(this))
{
}

void UpdateCheck::MnCheckUpdatesClick()
{
    if (m_checking)
        return;
    if (m_updateWindow) {
        m_updateWindow->raise();
        m_updateWindow->activateWindow();
        return;
    }
    m_checking = true;
    showWaitNotice();
    NewVersionAvailable([this](bool newer) {
        if (!newer) {
            finish();
            return;
        }
        GetVersionInfo([this](const QString &description) {
            MemoWait.hide();
            if (description.isEmpty())
                InfoErrorDialog(QCoreApplication::translate("UpdateCheck", "Could not download information about new version.").toStdString());
            else
                openUpdateWindow(description);
            finish();
        });
    });
}

void UpdateCheck::GetVersionNumber(std::function<void(std::optional<int>)> done)
{
    fetchBody(*m_client, updateRequest(m_settings.VersionNumberURL, m_settings.timeoutMs), *this,
              [done = std::move(done)](const FetchedBody &fetched) {
                  if (!fetched.ok)
                      done(0);
                  else
                      done(parseVersionNumber(decodeBody(fetched)));
              });
}

void UpdateCheck::GetVersionInfo(std::function<void(const QString &)> done)
{
    fetchBody(*m_client, updateRequest(m_settings.VersionInfoURL, m_settings.timeoutMs), *this,
              [done = std::move(done)](const FetchedBody &fetched) {
                  done(fetched.ok ? decodeBody(fetched) : QString());
              });
}

void UpdateCheck::NewVersionAvailable(std::function<void(bool)> done)
{
    GetVersionNumber([this, done = std::move(done)](std::optional<int> number) {
        const bool newer = number && *number > m_programVersionNr;
        // The notice goes before any message, so that the message box is not read behind it.
        if (!newer)
            MemoWait.hide();
        if (!number)
            InfoErrorDialog(QCoreApplication::translate("UpdateCheck", "An error occurred when contacting server.").toStdString());
        else if (*number == 0)
            InfoErrorDialog(QCoreApplication::translate("UpdateCheck", "Unable to contact server.").toStdString());
        else if (!newer)
            InfoOKDialog(QCoreApplication::translate("UpdateCheck", "No new version is available.").toStdString());
        done(newer);
    });
}

void UpdateCheck::showWaitNotice()
{
    MemoWait.setGeometry((m_mainWindow.width() - 300) / 2, 200, 300, 40);
    MemoWait.setPlainText(tr("Contacting server. Please wait..."));
    MemoWait.raise();
    MemoWait.show();
}

void UpdateCheck::openUpdateWindow(const QString &description)
{
    m_updateWindow = new TFormUpdate(m_mainWindow, m_settings, m_pending);
    m_updateWindow->setDescription(description);
    m_updateWindow->show();
}

void UpdateCheck::finish()
{
    MemoWait.hide();
    m_checking = false;
    emit checkFinished();
}
