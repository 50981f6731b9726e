#include "app/activities/ActivitesViewer.h"
#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/services/PagePrintService.h"
#include "app/activities/TMyHtPanel.h"
#include "app/services/URLOpen.h"
#include "RecordingUrlOpen.h"
#include "tests/core/RecordingSink.h"
#include "tests/files/TempFolder.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <vector>

#include <gtest/gtest.h>

namespace {

// Records what would be printed instead of asking for a printer.
class RecordingPrint : public PagePrintService {
public:
    RecordingPrint() { PagePrintService::install(this); }
    ~RecordingPrint() override { PagePrintService::install(nullptr); }
    void print(QTextDocument &document, const QString &title, QWidget *) override
    {
        titles.append(title);
        texts.append(document.toPlainText());
    }
    QStringList titles, texts;
};

std::string page(const std::string &title, const std::string &links)
{
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + links + "</body></html>";
}

// One link per line, each showing its own target.
std::string linksTo(const std::vector<std::string> &targets)
{
    std::string links;
    for (const std::string &target : targets)
        links += "<p><a href=\"" + target + "\">" + target + "</a></p>";
    return links;
}

// Clicks the link whose href is target where the browser shows it, as a user does.
void clickLink(QTextBrowser &browser, const QString &target)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() != target)
                continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(it.fragment().position() + 1);
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
            return;
        }
    }
    ADD_FAILURE() << "no link to " << target.toStdString();
}

// An activity folder: a first page linking to a second, a web page, the hints and a missing page.
class ActivityFixture : public ::testing::Test {
protected:
    ActivityFixture() : hint(nullptr), viewer(&hint)
    {
        TempFolder::write(folder.file("First.html"), page("First", "<a href=\"Second.html\">2</a>"));
        TempFolder::write(folder.file("Second.html"), page("Second", ""));
        TempFolder::write(folder.file("Third.html"), page("Third", ""));
        TempFolder::write(folder.file("Hint2.html"), page("Hint two", ""));
        TempFolder::write(folder.file("hint2.html"), page("Lower-case page", ""));
        EXPECT_TRUE(viewer.showActivityPage(file("First.html")));
        viewer.activate();
    }
    QString file(const char *name) const { return QString::fromStdString(folder.file(name)); }
    // A click on a link as the panel reports it: the target as the page wrote it.
    void click(const QString &target) { emit viewer.panel()->linkClicked(target); }
    // A click, then the link timer's next tick.
    void follow(const QString &target)
    {
        click(target);
        viewer.TimerHTMLTimer();
    }
    QStringList history() const { return viewer.panel()->FileHistory; }
    QString shownTitle() const { return viewer.panel()->documentTitle(); }

    TempFolder folder;
    RecordingUrlOpen browser;
    TFormActivityHint hint;
    ActivitesViewer viewer;
};

TEST_F(ActivityFixture, OpeningAnActivityShowsItsPageAndSetsTheFolder)
{
    EXPECT_EQ(history(), QStringList{file("First.html")});
    EXPECT_EQ(viewer.panel()->ActivityFolder, QString::fromStdString(folder.path().string()) + "/");
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(viewer.TimerHTML().interval(), 100);
    EXPECT_TRUE(viewer.TimerHTML().isActive());
}

TEST_F(ActivityFixture, OpeningASimulationShowsItsHtmlThenItsHtmPage)
{
    TempFolder::write(folder.file("Orbit.simx"), "{}");
    TempFolder::write(folder.file("Orbit.html"), page("Orbit html", ""));
    viewer.clearHistory();
    EXPECT_TRUE(viewer.showPagesBeside(file("Orbit.simx"), ActivitesViewer::PageSearch::HtmlOnly));
    EXPECT_EQ(history(), QStringList{file("Orbit.html")});

    TempFolder::write(folder.file("Orbit.htm"), page("Orbit htm", ""));
    viewer.clearHistory();
    EXPECT_TRUE(viewer.showPagesBeside(file("Orbit.simx"), ActivitesViewer::PageSearch::HtmlThenHtm));
    EXPECT_EQ(history(), (QStringList{file("Orbit.html"), file("Orbit.htm")}));
    EXPECT_EQ(shownTitle(), "Orbit htm");

    viewer.clearHistory();
    EXPECT_FALSE(viewer.showPagesBeside(file("Lonely.simx"), ActivitesViewer::PageSearch::HtmlThenHtm));
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(ActivityFixture, AWebLinkGoesToTheBrowserAndLeavesViewerAndHistoryAlone)
{
    follow("https://example.org/moon");
    follow("http://example.org/");
    EXPECT_EQ(browser.opened, (QStringList{"https://example.org/moon", "http://example.org/"}));
    EXPECT_EQ(history(), QStringList{file("First.html")});
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_TRUE(viewer.PendingLinkFile.isEmpty());
}

TEST_F(ActivityFixture, OnlyTheExactHintNamesOpenTheHintWindow)
{
    follow("Hint2.html");
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.HintPanel()->documentTitle(), "Hint two");
    EXPECT_EQ(hint.size(), QSize(640, 480));
    EXPECT_TRUE(hint.windowTitle().isEmpty());
    EXPECT_EQ(history(), QStringList{file("First.html")});

    hint.hide();
    follow("hint2.html");
    EXPECT_FALSE(hint.isVisible());
    EXPECT_EQ(shownTitle(), "Lower-case page");
    EXPECT_EQ(history().size(), 2);
}

TEST_F(ActivityFixture, BackReturnsAlongTheHistoryAndDoesNothingOnTheFirstPage)
{
    viewer.BtnBrowserBackClick();
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(history().size(), 1);

    follow("Second.html");
    follow("Third.html");
    EXPECT_EQ(history(), (QStringList{file("First.html"), file("Second.html"), file("Third.html")}));
    viewer.BtnBrowserBackClick();
    EXPECT_EQ(shownTitle(), "Second");
    viewer.BtnBrowserBackClick();
    EXPECT_EQ(shownTitle(), "First");
    viewer.BtnBrowserBackClick();
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(history(), QStringList{file("First.html")});
}

TEST_F(ActivityFixture, AMissingTargetIsIgnoredAndALaterLinkStillWorks)
{
    follow("Missing.html");
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(viewer.PendingLinkFile.isEmpty());
    follow("Second.html");
    EXPECT_EQ(shownTitle(), "Second");
}

TEST_F(ActivityFixture, LinksWaitForTheTimerAndAreDroppedWhenTheTabIsClickedAgain)
{
    viewer.deactivate();
    click("Second.html");
    EXPECT_EQ(viewer.PendingLinkFile, "Second.html");
    EXPECT_EQ(shownTitle(), "First") << "the click itself never replaces the page";
    viewer.activate();
    viewer.TimerHTMLTimer();
    EXPECT_EQ(shownTitle(), "First");

    click("Second.html");
    QTest::qWait(250);
    EXPECT_EQ(shownTitle(), "Second");
}

TEST_F(ActivityFixture, NewSimulationClearsTheHistory)
{
    follow("Second.html");
    viewer.clearHistory();
    EXPECT_TRUE(history().isEmpty());
    viewer.BtnBrowserBackClick();
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(ActivityFixture, PrintsThePageTitledWithTheWindowCaption)
{
    RecordingPrint printer;
    viewer.setWindowTitle("Zentavo - First");
    viewer.BtnPrintActivityClick();
    EXPECT_EQ(printer.titles, QStringList{"Zentavo - First"});
    ASSERT_EQ(printer.texts.size(), 1);
    EXPECT_TRUE(printer.texts.front().contains("First"));
}

// The browser resolves links against the page and writes schemes in lower case; the rules read what the
// page wrote.
TEST(LinkBrowser, ReportsTheLinkAsThePageWroteItForMouseAndKeyboard)
{
    TempFolder folder;
    const std::vector<std::string> targets = {"HTTP://Example.org/", "file:///etc/passwd", "Second.html",
                                              "../Basic/Up.html#part"};
    TempFolder::write(folder.file("First.html"), page("First", linksTo(targets)));
    TMyHtPanel panel;
    panel.resize(500, 400);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(panel.loadPage(QString::fromStdString(folder.file("First.html"))));
    QSignalSpy clicked(&panel, &LinkBrowser::linkClicked);
    for (const std::string &target : targets)
        clickLink(panel, QString::fromStdString(target));
    QStringList reported;
    for (const QList<QVariant> &arguments : clicked)
        reported << arguments.at(0).toString();
    QStringList written;
    for (const std::string &target : targets)
        written << QString::fromStdString(target);
    EXPECT_EQ(reported, written);

    clicked.clear();
    panel.setFocus();
    panel.moveCursor(QTextCursor::Start);
    QTest::keyClick(&panel, Qt::Key_Tab);
    QTest::keyClick(&panel, Qt::Key_Return);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), "HTTP://Example.org/");
    EXPECT_EQ(panel.documentTitle(), "First");
}

// A page that links to a file elsewhere on the machine and to a web address with the scheme in capitals:
// neither is followed, whatever the browser makes of them.
TEST_F(ActivityFixture, FileAddressesAndInexactWebPrefixesGoNowhere)
{
    TempFolder elsewhere;
    const std::string secret = elsewhere.file("Secret.html");
    TempFolder::write(secret, page("Secret", ""));
    const std::vector<std::string> goNowhere = {
        QUrl::fromLocalFile(QString::fromStdString(secret)).toString().toStdString(), "FILE:" + secret,
        "HTTP://example.org/",
        QDir(QString::fromStdString(folder.path().string())).relativeFilePath(QString::fromStdString(secret)).toStdString()};
    std::vector<std::string> links = goNowhere;
    links.push_back("https://example.org/");
    TempFolder::write(folder.file("Links.html"), page("Links", linksTo(links)));
    viewer.clearHistory();
    ASSERT_TRUE(viewer.showActivityPage(file("Links.html")));
    viewer.resize(600, 400);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    for (const std::string &target : goNowhere) {
        clickLink(*viewer.panel(), QString::fromStdString(target));
        viewer.TimerHTMLTimer();
    }
    EXPECT_EQ(shownTitle(), "Links");
    EXPECT_EQ(history(), QStringList{file("Links.html")});
    EXPECT_TRUE(browser.opened.isEmpty());
    clickLink(*viewer.panel(), "https://example.org/");
    EXPECT_EQ(browser.opened, QStringList{"https://example.org/"});
}

TEST(TMyHtPanel, StoresTheMouseDownPositionAndFollowsNoLinkOfItsOwn)
{
    TMyHtPanel panel;
    panel.resize(300, 200);
    QTest::mousePress(panel.viewport(), Qt::LeftButton, {}, QPoint(12, 34));
    EXPECT_EQ(panel.ClickX, 12);
    EXPECT_EQ(panel.ClickY, 34);
    EXPECT_FALSE(panel.openLinks());
}

TEST(THelpForm, F1WithoutTheHelpPageShowsTheMessageAndNoWindow)
{
    RecordingSink sink;
    TempFolder programFolder;
    std::unique_ptr<THelpForm> help;
    EXPECT_FALSE(MenuTutorialClick(help, QString::fromStdString(programFolder.path().string()), 1.0f));
    EXPECT_EQ(sink.only(), "Could not find the help file.");
    EXPECT_EQ(help, nullptr);
}

TEST(THelpForm, F1ShowsTheHelpPageAtTheRightOfTheScreenAndReusesTheWindow)
{
    RecordingSink sink;
    TempFolder programFolder;
    std::filesystem::create_directories(programFolder.path() / "Help");
    TempFolder::write(programFolder.file("Help/Help.html"), page("Manual", ""));
    const QString folder = QString::fromStdString(programFolder.path().string());
    std::unique_ptr<THelpForm> help;
    ASSERT_TRUE(MenuTutorialClick(help, folder, 1.5f));
    THelpForm *first = help.get();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Help for Zentavo");
    EXPECT_EQ(help->HtPanel1()->documentTitle(), "Manual");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(help->width(), qRound(screen.width() * 0.6));
    EXPECT_EQ(help->height(), qRound(screen.height() * 0.7));
    EXPECT_EQ(help->x(), screen.width() - help->width() - 50);
    EXPECT_EQ(help->y(), 150);

    ASSERT_TRUE(MenuTutorialClick(help, folder, 1.5f));
    EXPECT_EQ(help.get(), first);
    EXPECT_TRUE(sink.messages.empty());
}

// Links within the manual move through it; only a web address leaves it, and only through the program's
// browser service: no other page, file or scheme is opened, in the window or on the desktop.
TEST(THelpForm, PassesOnlyWebAddressesToTheDesktop)
{
    RecordingSink sink;
    RecordingUrlOpen browser;
    TempFolder programFolder;
    std::filesystem::create_directories(programFolder.path() / "Help");
    TempFolder::write(programFolder.file("Help/Other.html"), page("Other", ""));
    const std::string otherAddress =
        QUrl::fromLocalFile(QString::fromStdString(programFolder.file("Help/Other.html"))).toString().toStdString();
    const std::vector<std::string> targets = {"#end", "https://example.org/", "mailto:teacher@example.org",
                                              "Other.html", otherAddress, "HTTP://example.org/"};
    std::string manual = linksTo(targets);
    for (int i = 0; i < 200; ++i)
        manual += "<p>Line " + std::to_string(i) + "</p>";
    TempFolder::write(programFolder.file("Help/Help.html"), page("Manual", manual + "<p><a name=\"end\">End</a></p>"));
    std::unique_ptr<THelpForm> help;
    ASSERT_TRUE(MenuTutorialClick(help, QString::fromStdString(programFolder.path().string()), 1.0f));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help.get()));
    QTextBrowser &panel = *help->HtPanel1();

    for (const std::string &target : targets)
        if (target != "#end")
            clickLink(panel, QString::fromStdString(target));
    EXPECT_EQ(browser.opened, QStringList{"https://example.org/"});
    EXPECT_EQ(panel.documentTitle(), "Manual");
    EXPECT_EQ(panel.verticalScrollBar()->value(), 0);
    clickLink(panel, "#end");
    EXPECT_GT(panel.verticalScrollBar()->value(), 0);
    EXPECT_EQ(panel.documentTitle(), "Manual");
}

}  // namespace
