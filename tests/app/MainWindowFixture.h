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

    // Types a name into the grid's name editor as a user does: click, type, Enter.
    void typeName(int row, const QString &name)
    {
        TMyGrid &g = grid();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, TMyGrid::NameCol)).center());
        QComboBox *combo = nullptr;
        for (QComboBox *editor : g.viewport()->findChildren<QComboBox *>())
            if (editor->isVisible())
                combo = editor;
        ASSERT_NE(combo, nullptr);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, name);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Types into a number cell: click, type over the text, Enter.
    void typeCell(int row, int col, const QString &text)
    {
        TMyGrid &g = grid();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, col)).center());
        QLineEdit *edit = nullptr;
        for (QLineEdit *editor : g.viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                edit = editor;
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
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
