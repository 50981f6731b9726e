#include "app/update/FormWebUpdate.h"

#include "app/themes/ThemeLook.h"
#include "app/update/InstallerFile.h"
#include "app/update/UpdateServer.h"
#include "core/MessageSink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The progress bar counts in int; an installer beyond 2 GiB simply fills it early.
int progressUnits(qint64 bytes)
{
    return int(std::clamp<qint64>(bytes, 0, std::numeric_limits<int>::max()));
}

} // namespace

qint64 DownloadSpeedKBps(qint64 bytesReceived, qint64 elapsedMs)
{
    const qint64 bytesPerSecond = bytesReceived * 1000 / std::max<qint64>(elapsedMs, 1);
    return bytesPerSecond / 1024;
}

QPoint UpdateWindowPosition(const QRect &mainWindowGeometry, const QSize &ownSize)
{
    return mainWindowGeometry.topLeft() + QPoint(mainWindowGeometry.width() - ownSize.width() - 40, 100);
}

TFormUpdate::TFormUpdate(QWidget &mainWindow, const UpdateSettings &settings, PendingInstaller &pending)
    : QWidget(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_mainWindow(mainWindow)
    , m_settings(settings)
    , m_pending(pending)
    , MyHTTPClient(new QNetworkAccessManager(this))
    , LFileName(installerFilePath(settings.InstallerURL, settings.downloadFolder))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Download and install new version"));
    buildContent();
    ApplyThemeAt(*this, ThemedWindow::Update, ThemeMoment::Created);
    setFixedSize(480, 320);
    move(UpdateWindowPosition(mainWindow.geometry(), size()));
}

TFormUpdate::~TFormUpdate()
{
    if (isDownloading())
        abandonDownload();
}

void TFormUpdate::buildContent()
{
    Label1 = new QLabel(tr("A new version is available."), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setAccessibleName(tr("What is new"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    ProgressBarDownload = new QProgressBar(this);
    ProgressBarDownload->setTextVisible(false);
    ProgressBarDownload->setRange(0, 100);  // empty until the installer's length is known
    ProgressBarDownload->setValue(0);
    LabelSpeed = new QLabel(this);
    LabelSpeed->setMinimumWidth(80);
    LabelSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BtnDownload = new QPushButton(tr("Download"), this);
    BtnCancel = new QPushButton(tr("Cancel"), this);
    connect(BtnDownload, &QPushButton::clicked, this, &TFormUpdate::BtnDownloadClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormUpdate::BtnCancelClick);

    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(ProgressBarDownload, 1);
    progressRow->addWidget(LabelSpeed);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(BtnDownload);
    buttonRow->addWidget(BtnCancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addWidget(Memo1, 1);
    column->addLayout(progressRow);
    column->addLayout(buttonRow);
}

void TFormUpdate::setDescription(const QString &text) { Memo1->setPlainText(text); }

QString TFormUpdate::description() const { return Memo1->toPlainText(); }

bool TFormUpdate::isDownloading() const { return FASyncResult || FDownloadStream; }

void TFormUpdate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window shows it again; only the first show starts afresh.
    if (!event->spontaneous() && !isDownloading())
        FormShow();
}

void TFormUpdate::FormShow()
{
    LabelSpeed->setText(tr("0 kB/s"));
    BtnDownload->setEnabled(true);
    BtnCancel->setEnabled(true);
    LabelSpeed->setVisible(true);
    ProgressBarDownload->setVisible(true);
    // An installer left from an earlier download is outdated or was never started; a failure to remove
    // it does no harm, as a new download replaces it and nothing starts it unmarked. One downloaded in
    // this session whose closing of the program was turned down is gone now, so it is no longer pending.
    QFile::remove(LFileName);
    m_pending.InstallerPending = false;
}

void TFormUpdate::closeEvent(QCloseEvent *event)
{
    // The window manager may close it although it shows no close box: that cancels like the button.
    if (isDownloading())
        abandonDownload();
    event->accept();
}

void TFormUpdate::BtnDownloadClick()
{
    BtnCancel->setEnabled(true);
    BtnDownload->setEnabled(false);
    StartDownload();
}

void TFormUpdate::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    if (isDownloading())
        abandonDownload();
    close();
}

void TFormUpdate::StartDownload()
{
    // A program from the network runs with the user's rights: only an authenticated source will do.
    if (!isTrustedInstallerSource(m_settings.InstallerURL)) {
        showFailedStart(tr("Download failed."));
        return;
    }
    const QNetworkRequest request = updateRequest(m_settings.InstallerURL, m_settings.timeoutMs);
    FASyncResult = askHead(*MyHTTPClient, request, *this, [this, request](const HeadAnswer &head) {
        FASyncResult = nullptr;
        if (!head.reached) {
            showFailedStart(tr("Unable to contact server."));
            return;
        }
        ProgressBarDownload->setRange(0, progressUnits(head.contentLength));
        ProgressBarDownload->setValue(0);
        if (head.status != 200) {
            showFailedStart(tr("Download failed."));
            return;
        }
        startTransfer(request, head);
    });
}

void TFormUpdate::startTransfer(const QNetworkRequest &request, const HeadAnswer &head)
{
    QDir().mkpath(m_settings.downloadFolder);
    FDownloadStream = std::make_unique<QSaveFile>(LFileName);
    if (!FDownloadStream->open(QIODevice::WriteOnly)) {
        FDownloadStream.reset();
        showFailedStart(tr("Could not create installation file."));
        return;
    }
    m_bytesReceived = 0;
    m_announcedLength = head.contentLength;
    FGlobalStart.start();
    FASyncResult = MyHTTPClient->get(request);
    connect(FASyncResult, &QNetworkReply::readyRead, this, &TFormUpdate::writeReceived);
    connect(FASyncResult, &QNetworkReply::downloadProgress, this, &TFormUpdate::ReceiveDataEvent);
    connect(FASyncResult, &QNetworkReply::finished, this, &TFormUpdate::DoEndDownload);
}

void TFormUpdate::writeReceived()
{
    if (!FASyncResult->isReadable())
        return;  // a failed request has closed itself
    const QByteArray data = FASyncResult->readAll();
    m_bytesReceived += data.size();
    // A failed write is remembered by the file and makes the final commit fail.
    FDownloadStream->write(data);
}

void TFormUpdate::ReceiveDataEvent(qint64 AReadCount, qint64 AContentLength)
{
    if (AContentLength > 0)
        ProgressBarDownload->setMaximum(progressUnits(AContentLength));
    ProgressBarDownload->setValue(progressUnits(AReadCount));
    LabelSpeed->setText(tr("%1 kB/s").arg(DownloadSpeedKBps(AReadCount, FGlobalStart.elapsed())));
}

bool TFormUpdate::transferComplete(QNetworkReply &reply)
{
    const HeadAnswer answer = headAnswer(reply);
    const qint64 expected = answer.contentLength >= 0 ? answer.contentLength : m_announcedLength;
    return reply.error() == QNetworkReply::NoError && answer.status == 200
           && (expected < 0 || m_bytesReceived == expected) && isTrustedInstallerSource(reply.url())
           && FDownloadStream->commit();
}

void TFormUpdate::DoEndDownload()
{
    QNetworkReply *reply = FASyncResult;
    writeReceived();
    const bool complete = transferComplete(*reply);
    FDownloadStream.reset();  // an uncommitted file takes its temporary copy with it
    FASyncResult = nullptr;
    reply->deleteLater();
    if (!complete) {
        showFailedStart(tr("Download failed."));
        return;
    }
    m_pending.InstallerPending = true;
    m_pending.LFileName = LFileName;
    QWidget &mainWindow = m_mainWindow;
    close();
    InfoOKDialog(QCoreApplication::translate("FormWebUpdate", "Zentavo must be closed before the new version is installed.").toStdString());
    mainWindow.close();
}

void TFormUpdate::showFailedStart(const QString &message)
{
    m_pending.InstallerPending = false;
    // Nothing is on its way: the bar stands empty, neither busy (a length of 0 would make it so) nor partly
    // filled by a transfer that broke off.
    ProgressBarDownload->setRange(0, 1);
    ProgressBarDownload->setValue(0);
    BtnCancel->setEnabled(true);
    BtnCancel->setText(tr("Close"));
    BtnDownload->setEnabled(false);
    InfoErrorDialog(message.toStdString());
}

void TFormUpdate::abandonDownload()
{
    m_pending.InstallerPending = false;
    if (QNetworkReply *reply = FASyncResult) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    FASyncResult = nullptr;
    FDownloadStream.reset();
}
