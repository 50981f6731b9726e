#pragma once

#include <QTimer>
#include <QWidget>

class QToolButton;
class TFormActivityHint;
class TMyHtPanel;

// The content of the "Activities" tab: a toolbar with back and print, and the page viewer. Links clicked
// in a page are only noted (PendingLinkFile); the 100 ms link timer, running while the tab is active, then
// opens web addresses in the browser, hint pages in the hint window and other pages in the viewer, so that a
// page is never replaced inside its own click handler. All on the user-interface thread.
class ActivitesViewer : public QWidget {
    Q_OBJECT
public:
    // hint is the program's hint window (not owned).
    explicit ActivitesViewer(TFormActivityHint *hint, QWidget *parent = nullptr);

    // What Open does for an activity page: shows file, adds it to the history and makes its folder the
    // activity folder. False when the file does not exist.
    bool showActivityPage(const QString &file);
    enum class PageSearch { HtmlOnly, HtmlThenHtm };
    // What Open does after reading simulationFile: shows the page of the same name beside it (".html",
    // then also ".htm" when asked). Returns whether a page was shown, which makes the tab visible.
    bool showPagesBeside(const QString &simulationFile, PageSearch search);
    // What New and Open do before: no history, no page.
    void clearHistory();
    // The "Activities" tab was clicked: links are followed from now on; a click made before is dropped.
    void activate();
    // Another tab was clicked: links wait until the tab is clicked again.
    void deactivate();

    void HandleUrlClick(const QString &target);
    void TimerHTMLTimer();
    void BtnBrowserBackClick();
    // Prints the page through the print dialog, titled with the main window's caption.
    void BtnPrintActivityClick();

    TMyHtPanel *panel() const { return m_panel; }
    QTimer &TimerHTML() { return m_timer; }
    QString PendingLinkFile;

private:
    TFormActivityHint *m_hint;
    TMyHtPanel *m_panel;
    QToolButton *m_back;
    QToolButton *m_print;
    QTimer m_timer;
};
