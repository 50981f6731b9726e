#pragma once

#include "app/update/UpdateSettings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSaveFile;
struct HeadAnswer;
struct PendingInstaller;

// Download speed shown while the installer arrives: bytes received over the time since the download
// started (at least 1 ms), in whole kilobytes (1024 bytes) per second.
qint64 DownloadSpeedKBps(qint64 bytesReceived, qint64 elapsedMs);

// The update window's top left: 40 pixels in from the main window's right edge, 100 below its top.
QPoint UpdateWindowPosition(const QRect &mainWindowGeometry, const QSize &ownSize);

// The update window: describes the new version and downloads its installer with a progress bar and
// a speed display. It has no close box; its buttons leave it. A complete download from a trusted
// source marks the installer for starting when the program ends and closes the program; anything else
// leaves no installer file behind. The network client delivers progress and completion on the
// user-interface thread, where the window lives. The window frees itself (and its client) when closed;
// the main window, its parent, frees it otherwise.
class TFormUpdate : public QWidget {
    Q_OBJECT
public:
    TFormUpdate(QWidget &mainWindow, const UpdateSettings &settings, PendingInstaller &pending);
    ~TFormUpdate() override;

    void setDescription(const QString &text);
    QString description() const;
    QString installerFileName() const { return LFileName; }
    // A request for the installer is running: its HEAD or the download itself.
    bool isDownloading() const;

    void BtnDownloadClick();
    void BtnCancelClick();

    QProgressBar &progressBar() const { return *ProgressBarDownload; }
    QLabel &speedLabel() const { return *LabelSpeed; }
    QPushButton &downloadButton() const { return *BtnDownload; }
    QPushButton &cancelButton() const { return *BtnCancel; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildContent();
    void FormShow();
    void StartDownload();
    void startTransfer(const QNetworkRequest &request, const HeadAnswer &head);
    void writeReceived();
    void ReceiveDataEvent(qint64 AReadCount, qint64 AContentLength);
    void DoEndDownload();
    bool transferComplete(QNetworkReply &reply);
    void showFailedStart(const QString &message);
    void abandonDownload();

    QWidget &m_mainWindow;
    UpdateSettings m_settings;
    PendingInstaller &m_pending;

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QProgressBar *ProgressBarDownload = nullptr;
    QLabel *LabelSpeed = nullptr;
    QPushButton *BtnDownload = nullptr;
    QPushButton *BtnCancel = nullptr;

    QElapsedTimer FGlobalStart;
    QNetworkAccessManager *MyHTTPClient = nullptr;
    // Written under a temporary name and renamed into place only when the transfer is complete, so an
    // interrupted download never leaves an installer that looks finished.
    std::unique_ptr<QSaveFile> FDownloadStream;
    QPointer<QNetworkReply> FASyncResult;  // the request running now: the installer's HEAD, then its GET
    QString LFileName;
    qint64 m_bytesReceived = 0;
    qint64 m_announcedLength = -1;  // what the installer's HEAD said; the GET's own length wins
};
