#pragma once

#include "app/services/ClipboardService.h"
#include "app/services/FileDialogService.h"
#include "app/simulation/RunControl.h"
#include "app/services/UserFolders.h"
#include "app/state/ProgramState.h"
#include "app/window/SimulationPage.h"
#include "app/window/TForm1.h"
#include "input/InputGrid.h"
#include "../core/RecordingSink.h"
#include "../files/TempFolder.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Answers the file dialogs in the user's place and remembers where each one started.
class FakeFileDialogs : public FileDialogService {
public:
    QString choose(const FileDialogSpec &request, const QString &initialPath, QWidget *) override
    {
        asked.push_back({request.filter, initialPath});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers;  // an empty answer cancels
    std::vector<std::pair<QString, QString>> asked;  // filter, initial path
};

// Keeps what the program puts on the clipboard, in the desktop's clipboard's place.
class RecordingClipboard : public ClipboardService {
public:
    RecordingClipboard() { install(this); }
    ~RecordingClipboard() override { install(nullptr); }
    void putImage(const QImage &picture) override { pictures.push_back(picture); }
    void putText(const QString &text) override { texts.push_back(text); }
    std::vector<QImage> pictures;
    QStringList texts;
};

// The window's Simulation page and its tabs, as found on screen.
inline SimulationPage &pageOf(TForm1 &window) { return *window.findChild<SimulationPage *>(); }
inline QTabWidget &tabsOf(TForm1 &window) { return *window.findChild<QTabWidget *>(QStringLiteral("TabControl1")); }

// The main window shown on the offscreen screen, with its user folders in a temporary folder and the file
// dialogs answered by the test.
class MainWindowTest : public ::testing::Test {
protected:
    void start(const QStringList &arguments = {})
    {
        window = std::make_unique<TForm1>(NumberLocale::point(), arguments);
        window->resize(1600, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    SimulationPage &simulationPage() { return pageOf(*window); }
    // Starts the run, runs that many ticks at once without waiting for the timer, and stops it.
    void stepTicks(int ticks)
    {
        RunControl &run = window->runControl();
        run.ActionStartStopExecute();
        for (int k = 0; k < ticks; ++k)
            run.RunSimulation();
        run.ActionStartStopExecute();
    }
    QTabWidget &tabs() { return tabsOf(*window); }
    QString tempPath(const QString &name) const { return root() + QLatin1Char('/') + name; }
    QString root() const { return QString::fromStdString(temp.path().string()); }
    TMyGrid &grid();

    // Makes the main window the one with the keyboard again, as a desktop keeps it. The offscreen platform
    // activates every pop-up it shows and delivers that activation late, often once the pop-up has closed:
    // the main window then no longer counts as active, a closing pop-up cannot hand the focus back, and
    // QTest::qWaitForWindowActive is fooled because the stale pop-up's parent is this window.
    void focusMainWindow()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto focused = [this] {
            return QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() == window.get();
        };
        if (focused())
            return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(focused)) << "the main window cannot be made active";
    }

    // Types a name into the grid's name editor as a user does: click, type, Enter.
    void typeName(int row, const QString &name)
    {
        QWidget *editor = nullptr;
        ASSERT_NO_FATAL_FAILURE(clickCell(row, TMyGrid::NameCol, editor));
        auto *names = qobject_cast<QComboBox *>(editor);
        ASSERT_NE(names, nullptr) << "the name cell of row " << row << " opened no name editor";
        ASSERT_NO_FATAL_FAILURE(enterText(row, TMyGrid::NameCol, names, names->lineEdit(), name));
    }

    // Types into a number cell: click, type over the text, Enter.
    void typeCell(int row, int col, const QString &text)
    {
        QWidget *editor = nullptr;
        ASSERT_NO_FATAL_FAILURE(clickCell(row, col, editor));
        auto *edit = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(edit, nullptr) << "row " << row << ", column " << col << " opened no text editor";
        ASSERT_NO_FATAL_FAILURE(enterText(row, col, edit, edit, text));
    }

    // Clicks a cell and gives the editor the click opened in that very cell, so that what is typed next can
    // never land in another row. Stops when an earlier pop-up is still open: it would take the click.
    void clickCell(int row, int col, QWidget *&editor)
    {
        ASSERT_NO_FATAL_FAILURE(focusMainWindow());
        // An editor Enter moved on to may be open: the click closes it, as it does for a user.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "an earlier pop-up is still open";
        TMyGrid &g = grid();
        const QModelIndex cell = g.model()->index(row, col);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(cell).center());
        editor = g.indexWidget(cell);
        ASSERT_NE(editor, nullptr) << "the click on row " << row << ", column " << col << " opened no editor";
    }

    // Types over the editor's text and presses Enter, which must end the cell's edit and close any pop-up.
    void enterText(int row, int col, QWidget *editor, QLineEdit *text, const QString &typed)
    {
        text->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr)
            << "Enter in row " << row << ", column " << col << " left a pop-up open";
        ASSERT_EQ(grid().indexWidget(grid().model()->index(row, col)), nullptr)
            << "Enter did not end the edit of row " << row << ", column " << col;
    }
    // Sun in the middle and Earth on its orbit, typed as a user does.
    void typeSunAndEarth()
    {
        typeName(0, QStringLiteral("Sun"));
        typeName(1, QStringLiteral("Earth"));
        typeCell(1, TMyGrid::PosXCol, QStringLiteral("1.496e8"));
        typeCell(1, TMyGrid::VelYCol, QStringLiteral("29780"));
    }

    TempFolder temp;
    UserFolders folders{root() + QStringLiteral("/data"), root()};
    UserFolders::Installation installedFolders{folders};
    FakeFileDialogs dialogs;
    FileDialogService::Installation installedDialogs{dialogs};
    RecordingSink sink;
    std::unique_ptr<TForm1> window;
};
