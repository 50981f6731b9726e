/*
 * Drives the update window through its download. Each test opens a TFormUpdate over the fixture's
 * main window and pending-installer record, points InstallerURL at a loopback route, presses
 * Download, and runs the event loop until the window reports through the message sink. A
 * successful download must produce a HEAD and then a GET, leave the file in the installer folder,
 * hide the main window, destroy the update window, and let StartPendingInstaller open the file.
 * Every cancel and every failure must leave no file, no pending mark and no launch. The free
 * functions for speed, trusted source and file naming are checked on their own.
 */
#include "UpdateFixture.h"
#include "app/update/FormWebUpdate.h"

#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace {

const QString kInstallerPath = QStringLiteral("/ZentavoSiteInstall.deb");

// Byte i is i*7 mod 251. Because 7 and 251 share no factor, no value repeats within 251 bytes, so
// a dropped or misplaced piece changes the comparison with the saved file; for example, byte 36 is
// 252 mod 251 = 1.
QByteArray installerBody(int size)
{
    QByteArray body(size, '\0');
    for (int i = 0; i < size; ++i)
        body[i] = char(i * 7 % 251);
    return body;
}

// The loopback server's self-signed certificate for 127.0.0.1 and its key, made for these tests alone.
QSslConfiguration loopbackTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile certificate(QStringLiteral(ZENTAVO_TEST_DATA "/update/loopback-cert.pem"));
    QFile key(QStringLiteral(ZENTAVO_TEST_DATA "/update/loopback-key.pem"));
    // A missing test-data file fails the test here, but the configuration is still returned with
    // whatever could be read.
    EXPECT_TRUE(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    tls.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
    return tls;
}

class FormWebUpdateTest : public UpdateFixture {
protected:
    // The main window starts visible so that the successful download can be seen hiding it and the
    // other tests can see it stay shown.
    FormWebUpdateTest() { mainWindow.show(); }

    // The update window as the check opens it; closing frees it.
    TFormUpdate *openWindow(const UpdateSettings &s)
    {
        // The window destroys itself when it closes, so the tests hold this pointer in a QPointer,
        // which turns null instead of dangling.
        auto *window = new TFormUpdate(mainWindow, s, pending);
        window->setDescription(QStringLiteral("Faster drawing."));
        window->show();
        return window;
    }

    // After a download that must not run: nothing is left, nothing is marked and nothing starts.
    void expectNoInstaller()
    {
        EXPECT_TRUE(installerFolderFiles().isEmpty()) << installerFolderFiles().join(' ').toStdString();
        EXPECT_FALSE(pending.InstallerPending);
        // Starting with nothing pending must open nothing, and the recording launcher shows
        // whether it tried.
        StartPendingInstaller(pending);
        EXPECT_TRUE(launcher.opened.isEmpty());
    }
};

TEST_F(FormWebUpdateTest, OpensBesideTheMainWindowWithItsTextsAndRemovesALeftoverInstaller)
{
    // A file is placed at the exact path the installer would be saved to and marked pending.
    // Opening the window must delete it and clear the mark.
    const QString leftover = installerFilePath(settings().InstallerURL, settings().downloadFolder);
    QDir().mkpath(settings().downloadFolder);
    QFile file(leftover);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    pending = {true, leftover};

    TFormUpdate *window = openWindow(settings());
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_FALSE(pending.InstallerPending);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Download and install new version"));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // The window is right-aligned 40 pixels inside the main window and sits 100 below its top.
    // With the fixture's geometry at 100,80 and a width of 900, a 400-wide window lands at x 560,
    // y 180.
    EXPECT_EQ(window->pos(), QPoint(100 + 900 - window->width() - 40, 80 + 100));
    EXPECT_NE(window->findChild<QLabel *>(), nullptr);
    EXPECT_EQ(window->findChild<QLabel *>()->text(), QStringLiteral("A new version is available."));
    EXPECT_EQ(window->speedLabel().text(), QStringLiteral("0 kB/s"));
    EXPECT_EQ(window->downloadButton().text(), QStringLiteral("Download"));
    EXPECT_EQ(window->cancelButton().text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(window->downloadButton().isEnabled());
    EXPECT_EQ(window->progressBar().value(), 0);
    window->close();
}

TEST_F(FormWebUpdateTest, CompleteDownloadShowsProgressClosesTheProgramAndStartsTheInstallerAtItsEnd)
{
    const QByteArray body = installerBody(200 * 1024);
    // The 200 KiB body goes out in 25 pieces of 8192 bytes with 20 ms between them, about half a
    // second in all, so the progress bar is caught between 0 and its end.
    server.route(kInstallerPath, {.body = body, .contentType = "application/octet-stream", .pieceBytes = 8192, .pauseMs = 20});
    QPointer<TFormUpdate> window = openWindow(settings());
    // Counting valueChanged shows that progress arrived in several steps rather than only at the
    // end.
    QSignalSpy progress(&window->progressBar(), &QProgressBar::valueChanged);

    window->BtnDownloadClick();
    EXPECT_FALSE(window->downloadButton().isEnabled());
    // Once progress starts, the bar's maximum must already equal the body's byte count.
    ASSERT_TRUE(waitUntil([&] { return window->progressBar().value() > 0; }));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ kB/s$")).match(window->speedLabel().text()).hasMatch());
    EXPECT_EQ(window->progressBar().maximum(), body.size());
    // The information message arrives once the download has ended. After it, the window must
    // disappear and the main window be hidden.
    ASSERT_TRUE(waitUntil([&] { return !sink.messages.empty(); }));

    EXPECT_EQ(sink.only(), "Zentavo must be closed before the new version is installed.");
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Information);
    // The spy needs at least three values, such as the first, a middle one and the last, and the
    // last must be the full size.
    EXPECT_GE(progress.count(), 3);
    EXPECT_EQ(progress.last().at(0).toInt(), body.size());
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(mainWindow.isVisible());
    // The server records each request as method and target, so exactly one HEAD followed by one
    // GET is required.
    EXPECT_EQ(server.requests, QStringList({"HEAD " + kInstallerPath, "GET " + kInstallerPath}));

    ASSERT_TRUE(pending.InstallerPending);
    QFile installer(pending.LFileName);
    ASSERT_TRUE(installer.open(QIODevice::ReadOnly));
    EXPECT_EQ(installer.readAll(), body);
    EXPECT_EQ(installerFolderFiles(), QStringList{"ZentavoSiteInstall.deb"});
    // The test calls StartPendingInstaller itself, standing for the program's exit. Only then is
    // the saved file opened, as a file URL, through the launcher.
    StartPendingInstaller(pending);
    EXPECT_EQ(launcher.opened, QStringList{QUrl::fromLocalFile(pending.LFileName).toString()});
    // A successful start adds no message, so the close notice is still the only one.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(FormWebUpdateTest, InstallerTheDesktopCannotOpenIsReported)
{
    // The recording launcher is set to report failure, and the start must turn that failure into
    // this error message.
    launcher.succeeds = false;
    StartPendingInstaller(PendingInstaller{true, QStringLiteral("/nowhere/ZentavoSiteInstall.deb")});
    EXPECT_EQ(sink.only(), "Could not open installation file.");
}

// The client reports progress at most every 100 ms, and only as data arrives: the servers of these tests
// send their bodies in pieces spread over several of those intervals.
TEST_F(FormWebUpdateTest, CancelStopsTheDownloadAndLeavesNoFile)
{
    // The 1 MiB body is sent in 16 KiB pieces and stalls after 256 KiB, the sixteenth piece, with
    // the connection left open. The download is therefore still running whenever the window is
    // left.
    server.route(kInstallerPath, {.body = installerBody(1024 * 1024), .pieceBytes = 16384, .pauseMs = 20, .stallAfter = 256 * 1024});
    // The Cancel button; the window manager's close, which the window has no box for; the main window's end.
    const std::vector<std::function<void(TFormUpdate &)>> ways = {
        [](TFormUpdate &w) { QTest::mouseClick(&w.cancelButton(), Qt::LeftButton); },
        [](TFormUpdate &w) { w.close(); },
        [](TFormUpdate &w) { delete &w; },
    };
    for (const auto &leave : ways) {
        // Each way gets a fresh window over the same fixture, so the checks after it also show
        // that the earlier ways left nothing behind.
        QPointer<TFormUpdate> window = openWindow(settings());
        window->BtnDownloadClick();
        ASSERT_TRUE(waitUntil([&] { return window->progressBar().value() > 0; }));
        EXPECT_TRUE(window->isDownloading());

        // The third way deletes the window outright while its transfer is still open.
        leave(*window);
        EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
        EXPECT_TRUE(sink.messages.empty());
        expectNoInstaller();
        EXPECT_TRUE(mainWindow.isVisible());
    }
}

// Describes one failing download: the route the server gives the installer path, whether the URL
// is switched to a port where nothing listens, and the exact error text expected.
struct FailedStartCase {
    const char *name;
    LoopbackHttpServer::Route route;
    bool refused;
    const char *message;
};

class FailedDownloads : public FormWebUpdateTest, public ::testing::WithParamInterface<FailedStartCase> {};

// Every failure keeps the window open with a "Close" button, and leaves no installer to start.
TEST_P(FailedDownloads, AreReportedAndLeaveNothingToStart)
{
    const FailedStartCase &c = GetParam();
    server.route(kInstallerPath, c.route);
    UpdateSettings s = settings();
    if (c.refused)
        s.InstallerURL = refusedUrl(kInstallerPath);
    QPointer<TFormUpdate> window = openWindow(s);

    window->BtnDownloadClick();
    ASSERT_TRUE(waitUntil([&] { return !sink.messages.empty(); }));
    EXPECT_EQ(sink.only(), c.message);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(window->cancelButton().text(), QStringLiteral("Close"));
    EXPECT_TRUE(window->cancelButton().isEnabled());
    EXPECT_FALSE(window->downloadButton().isEnabled());
    EXPECT_FALSE(window->isDownloading());
    // Empty: not busy (a range of 0 to 0) and not partly filled.
    EXPECT_LT(window->progressBar().minimum(), window->progressBar().maximum());
    EXPECT_EQ(window->progressBar().value(), window->progressBar().minimum());
    EXPECT_TRUE(mainWindow.isVisible());
    expectNoInstaller();
    // After a failure the Cancel button reads Close, and pressing it must free the window.
    window->BtnCancelClick();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

// The three cases are a 404, a refused connection, and 50000 bytes sent in five pieces under a
// Content-Length of 100000, after which the server closes the connection halfway.
INSTANTIATE_TEST_SUITE_P(
    TFormUpdate, FailedDownloads,
    ::testing::Values(
        FailedStartCase{"NotFound", {.status = 404}, false, "Download failed."},
        FailedStartCase{"Refused", {}, true, "Unable to contact server."},
        FailedStartCase{"BrokenOffBeforeTheAnnouncedLength",
                        {.body = installerBody(50000), .announcedLength = 100000, .pieceBytes = 10000, .pauseMs = 5},
                        false, "Download failed."}),
    [](const auto &info) { return std::string(info.param.name); });

// Plain HTTP from elsewhere is refused before anything is asked: every request the client would make
// goes to the loopback server through a proxy, which must see none.
TEST_F(FormWebUpdateTest, InstallerOverPlainHttpFromElsewhereIsNeverFetched)
{
    // Every request the client makes goes to the loopback server acting as a proxy, which records
    // anything it is sent.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.port()));
    UpdateSettings s = settings();
    s.InstallerURL = QUrl(QStringLiteral("http://updates.zentavo.example/ZentavoSiteInstall.deb"));
    QPointer<TFormUpdate> window = openWindow(s);

    window->BtnDownloadClick();
    // A fixed wait is used because a refused source gives no network activity to wait for. The
    // proxy is reset at once so that later requests reach their servers directly.
    QTest::qWait(100);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EXPECT_EQ(sink.only(), "Download failed.");
    EXPECT_TRUE(server.requests.isEmpty());
    expectNoInstaller();
    window->close();
}

// The certificate is self-signed: the download goes through only once the system trusts it, which shows
// that the certificate checks stay on.
TEST_F(FormWebUpdateTest, InstallerOverHttpsNeedsACertificateTheSystemTrusts)
{
    // The TLS server presents a self-signed certificate, so the first attempt, made under the
    // system's default trust, must fail at the handshake.
    const QSslConfiguration tls = loopbackTls();
    LoopbackHttpServer secure(&tls);
    secure.route(kInstallerPath, {.body = installerBody(64 * 1024)});
    UpdateSettings s = settings();
    s.InstallerURL = secure.url(kInstallerPath);

    QPointer<TFormUpdate> untrusted = openWindow(s);
    untrusted->BtnDownloadClick();
    ASSERT_TRUE(waitUntil([&] { return !sink.messages.empty(); }));
    EXPECT_EQ(sink.only(), "Unable to contact server.");
    // The server only sees a connection after a successful handshake, so an empty list shows that
    // the certificate check refused it.
    EXPECT_TRUE(secure.requests.isEmpty());
    expectNoInstaller();
    untrusted->close();

    sink.messages.clear();
    // The certificate is added to the process-wide default for the second window only. The saved
    // default is restored straight after the wait and before ASSERT_TRUE, so a failed wait cannot
    // return early and leave the certificate trusted for other tests.
    const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = systemDefault;
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    QPointer<TFormUpdate> trusted = openWindow(s);
    trusted->BtnDownloadClick();
    const bool ended = waitUntil([&] { return !sink.messages.empty(); });
    QSslConfiguration::setDefaultConfiguration(systemDefault);
    ASSERT_TRUE(ended);
    EXPECT_EQ(sink.only(), "Zentavo must be closed before the new version is installed.");
    EXPECT_TRUE(pending.InstallerPending);
    EXPECT_EQ(secure.requests, QStringList({"HEAD " + kInstallerPath, "GET " + kInstallerPath}));
}

// The speed is bytes times 1000 over milliseconds, divided by 1024 and truncated. A zero interval
// counts as 1 ms, so 5000 bytes give 5000000/1024 = 4882. The last case, 4 TiB over a minute,
// checks that multiplying first stays within 64 bits.
TEST(DownloadSpeedKBps, CountsWholeKilobytesPerSecondOverAtLeastOneMillisecond)
{
    EXPECT_EQ(DownloadSpeedKBps(0, 0), 0);
    EXPECT_EQ(DownloadSpeedKBps(1024, 1000), 1);
    EXPECT_EQ(DownloadSpeedKBps(1023, 1000), 0);
    EXPECT_EQ(DownloadSpeedKBps(2048 * 1000, 2000), 1000);
    EXPECT_EQ(DownloadSpeedKBps(5000, 0), 4882);  // as if 1 ms had passed
    EXPECT_EQ(DownloadSpeedKBps(qint64(4) << 40, 60000), (qint64(4) << 40) * 1000 / 60000 / 1024);
}

TEST(InstallerFile, OnlyHttpsOrThisMachineIsATrustedSource)
{
    for (const char *trusted : {"https://updates.zentavo.example/setup.deb", "http://127.0.0.1:8080/setup.deb",
                                "http://127.8.9.10/setup.deb", "http://localhost/setup.deb", "http://[::1]:81/setup.deb"})
        EXPECT_TRUE(isTrustedInstallerSource(QUrl(QString::fromLatin1(trusted)))) << trusted;
    for (const char *untrusted : {"http://updates.zentavo.example/setup.deb", "http://127.0.0.1.zentavo.example/setup.deb",
                                  "ftp://127.0.0.1/setup.deb", "file:///tmp/setup.deb", ""})
        EXPECT_FALSE(isTrustedInstallerSource(QUrl(QString::fromLatin1(untrusted)))) << untrusted;
}

// The default folder ends in its own subfolder. The file takes the decoded last path segment with
// the query dropped, so Setup%20312.deb?x=1 becomes Setup 312.deb. Encoded slashes cannot climb
// out: ..%2F..%2Fprofile leaves only profile. An address with no usable last segment falls back to
// a fixed default name.
TEST(InstallerFile, IsNamedAfterTheLastSegmentOfItsAddressInsideTheInstallerFolder)
{
    EXPECT_TRUE(UpdateSettings{}.downloadFolder.endsWith(QStringLiteral("/Zentavo 3")));
    const QDir folder(QStringLiteral("/downloads"));
    EXPECT_EQ(installerFilePath(QUrl(QStringLiteral("https://a.example/z/Setup%20312.deb?x=1")), folder.path()),
              folder.filePath(QStringLiteral("Setup 312.deb")));
    EXPECT_EQ(installerFilePath(QUrl(QStringLiteral("https://a.example/z/..%2F..%2Fprofile")), folder.path()),
              folder.filePath(QStringLiteral("profile")));
    for (const char *nameless : {"https://a.example/", "https://a.example", "https://a.example/z/.."})
        EXPECT_EQ(installerFilePath(QUrl(QString::fromLatin1(nameless)), folder.path()), folder.filePath(QStringLiteral("ZentavoSiteInstall")))
            << nameless;
}

} // namespace
