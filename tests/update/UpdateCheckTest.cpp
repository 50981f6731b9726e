/*
 * Tests the update check against the loopback server. Each UpdateCheck is built over the main
 * window, the memoWait notice, the pending installer and the fixture's settings, and runCheck
 * clicks the menu action and waits for checkFinished. The version route decides the outcome: a
 * larger number opens the update window with the text from the info route, while equal, smaller or
 * malformed numbers and failed requests each produce a single message. The request order is
 * checked as well, with each GET following a HEAD.
 */
#include "UpdateFixture.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/UpdateCheck.h"

#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

using Kind = MessageSink::Kind;

class UpdateCheckTest : public UpdateFixture {
protected:
    // The notice starts hidden so that runCheck can see the check show it and then hide it again.
    UpdateCheckTest() { memoWait->hide(); }

    // Clicks "Check For Updates" and waits for its outcome; the notice must stand meanwhile.
    void runCheck(UpdateCheck &check)
    {
        QSignalSpy finished(&check, &UpdateCheck::checkFinished);
        check.MnCheckUpdatesClick();
        EXPECT_FALSE(memoWait->isHidden());
        EXPECT_EQ(memoWait->toPlainText(), QStringLiteral("Contacting server. Please wait..."));
        // The geometry is given in main-window coordinates, because the notice is a child widget
        // of the main window.
        EXPECT_EQ(memoWait->geometry(), QRect(300, 200, 300, 40));
        // Waiting on the spy runs the event loop, which the loopback server on this thread needs
        // in order to answer.
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_TRUE(memoWait->isHidden());
    }

    void serveVersion(const QByteArray &body, int status = 200)
    {
        server.route(QStringLiteral("/version"), {status, body});
    }

    // Created as a child of the main window, so it is freed together with it.
    QPlainTextEdit *memoWait = new QPlainTextEdit(&mainWindow);
};

// Describes one answer of the version route: its status and body, and the message and message kind
// it must produce.
struct VersionCase {
    const char *name;
    int status;
    QByteArray body;
    const char *message;  // nullptr: the update window opens
    Kind kind;
};

class VersionAnswers : public UpdateCheckTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionAnswers, GiveTheirOutcome)
{
    const VersionCase &c = GetParam();
    serveVersion(c.body, c.status);
    server.route(QStringLiteral("/info"), {200, "Faster drawing."});
    UpdateCheck check(mainWindow, *memoWait, pending, settings());
    runCheck(check);

    if (c.message) {
        ASSERT_EQ(sink.only(), c.message);
        EXPECT_EQ(sink.messages[0].kind, c.kind);
        EXPECT_EQ(check.updateWindow(), nullptr);
    } else {
        EXPECT_TRUE(sink.messages.empty());
        ASSERT_NE(check.updateWindow(), nullptr);
        EXPECT_TRUE(check.updateWindow()->isVisible());
        EXPECT_EQ(check.updateWindow()->description(), QStringLiteral("Faster drawing."));
    }
    // GET only after HEAD answered 200.
    if (c.status != 200)
        EXPECT_EQ(server.requests, QStringList{"HEAD /version"});
    else
        EXPECT_EQ(server.requests.mid(0, 2), QStringList({"HEAD /version", "GET /version"}));
}

const char *const kNoNewVersion = "No new version is available.";
const char *const kErrorOccurred = "An error occurred when contacting server.";
const char *const kUnableToContact = "Unable to contact server.";

// The cases take 311 as the running version, since 311 and 310 are not newer while 312 is. The
// body must be exactly a number: a line break, a leading space, letters, an empty body, or
// 4294967608 (2^32 + 312, which would read as 312 if cut to 32 bits) is an error. A zero or a
// non-200 status counts as no contact.
INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, VersionAnswers,
    ::testing::Values(VersionCase{"Same", 200, "311", kNoNewVersion, Kind::Information},
                      VersionCase{"Older", 200, "310", kNoNewVersion, Kind::Information},
                      VersionCase{"NegativeComparesSigned", 200, "-312", kNoNewVersion, Kind::Information},
                      VersionCase{"Newer", 200, "312", nullptr, Kind::Information},
                      VersionCase{"Letters", 200, "abc", kErrorOccurred, Kind::Error},
                      VersionCase{"TrailingLineBreak", 200, "312\n", kErrorOccurred, Kind::Error},
                      VersionCase{"LeadingSpace", 200, " 312", kErrorOccurred, Kind::Error},
                      VersionCase{"Empty", 200, "", kErrorOccurred, Kind::Error},
                      VersionCase{"BeyondTheIntegerRange", 200, "4294967608", kErrorOccurred, Kind::Error},
                      VersionCase{"Zero", 200, "0", kUnableToContact, Kind::Error},
                      VersionCase{"NotFound", 404, "312", kUnableToContact, Kind::Error},
                      VersionCase{"ServerError", 500, "312", kUnableToContact, Kind::Error}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UpdateCheckTest, RefusedOrSilentServerCannotBeContacted)
{
    UpdateSettings refused = settings();
    refused.VersionNumberURL = refusedUrl(QStringLiteral("/version"));
    UpdateSettings silent = settings();
    // A short timeout lets the silent route, which never answers, end the check after 300 ms
    // instead of 5 s.
    silent.timeoutMs = 300;
    server.route(QStringLiteral("/version"), {.silent = true});

    for (const UpdateSettings &s : {refused, silent}) {
        sink.messages.clear();
        UpdateCheck check(mainWindow, *memoWait, pending, s);
        runCheck(check);
        EXPECT_EQ(sink.only(), kUnableToContact);
    }
}

TEST_F(UpdateCheckTest, MissingDescriptionIsReportedInsteadOfAWindow)
{
    serveVersion("312");
    // An empty 200 body and a 404 from the info route both count as a missing description.
    for (const LoopbackHttpServer::Route &info : {LoopbackHttpServer::Route{200, ""}, LoopbackHttpServer::Route{404}}) {
        server.route(QStringLiteral("/info"), info);
        sink.messages.clear();
        UpdateCheck check(mainWindow, *memoWait, pending, settings());
        runCheck(check);
        EXPECT_EQ(sink.only(), "Could not download information about new version.");
        EXPECT_EQ(check.updateWindow(), nullptr);
    }
}

TEST_F(UpdateCheckTest, DescriptionIsDecodedInTheCharacterSetTheServerNames)
{
    serveVersion("400");
    // The body's bytes are in the charset named by Content-Type, and the window must show them
    // decoded in that charset rather than read as UTF-8.
    server.route(QStringLiteral("/info"), {200, "Gr\xF6\xDF" "ere Sterne", "text/plain; charset=ISO-8859-1"});
    UpdateCheck check(mainWindow, *memoWait, pending, settings());
    runCheck(check);
    ASSERT_NE(check.updateWindow(), nullptr);
    EXPECT_EQ(check.updateWindow()->description(), QStringLiteral("Größere Sterne"));
    // Each GET follows its HEAD, with the version fetched first and the info second.
    EXPECT_EQ(server.requests, QStringList({"HEAD /version", "GET /version", "HEAD /info", "GET /info"}));
}

TEST_F(UpdateCheckTest, ASecondClickBringsTheOpenWindowForwardWithoutAskingAgain)
{
    serveVersion("312");
    server.route(QStringLiteral("/info"), {200, "Faster drawing."});
    UpdateCheck check(mainWindow, *memoWait, pending, settings());
    runCheck(check);
    ASSERT_NE(check.updateWindow(), nullptr);
    const int asked = server.requests.size();

    // With the window already open, a second click starts nothing: no notice appears, the check
    // does not enter its checking state, and no new request arrives during 50 ms of event loop.
    check.MnCheckUpdatesClick();
    EXPECT_FALSE(check.isChecking());
    EXPECT_TRUE(memoWait->isHidden());
    QTest::qWait(50);
    EXPECT_EQ(server.requests.size(), asked);
}

} // namespace
