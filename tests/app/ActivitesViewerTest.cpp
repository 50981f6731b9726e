#include "app/activities/ActivitesViewer.h"
#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/services/PagePrintService.h"
#include "app/activities/TMyHtPanel.h"
#include "app/services/URLOpen.h"
#include "RecordingUrlOpen.h"
#include "tests/core/RecordingSink.h"
#include "tests/files/TempFolder.h"

#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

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
    // A click on a link as the browser reports it (resolved against the page on screen).
    void click(const QString &target) { emit viewer.panel()->anchorClicked(viewer.panel()->source().resolved(QUrl(target))); }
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

}  // namespace
