#include "MainWindowFixture.h"

#include "app/simulation/RunControl.h"
#include "app/themes/TextSize.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "core/ColourContrast.h"
#include "graphs/MyCharts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>

namespace {

// The main window driven by the keyboard alone: each key goes where the keyboard sends it, to the widget
// with the focus.
class KeyboardRoadTest : public MainWindowTest {
protected:
    void startActive()
    {
        start();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // A button's key presses it as a click would show: after a short moment.
    void pressOK()
    {
        press(Qt::Key_Return, Qt::ControlModifier);
        // The test then says what went wrong: the set-up not prepared, or the message shown.
        (void)QTest::qWaitFor([&] { return window->state().SimulationPrepared || !sink.messages.empty(); }, 2000);
    }
};

// Open a file, OK, Start, zoom, pan, Stop, the Graphs tab and Save as, with key events alone.
TEST_F(KeyboardRoadTest, TheTypicalRoadWithTheKeyboardAlone)
{
    startActive();
    dialogs.answers << QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx");
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(grid().BodyRecords().size(), 3u) << "Ctrl+O opens";

    pressOK();
    ASSERT_TRUE(window->state().SimulationPrepared) << "Ctrl+Return is the drawer's OK: " << sink.only();
    ViewportWidget &view = *simulationPage().view();
    EXPECT_TRUE(view.hasFocus()) << "the drawer closes with the focus on the view";

    QSignalSpy ticked(&window->runControl(), &RunControl::ticked);
    press(Qt::Key_F5);
    ASSERT_TRUE(window->state().isRunning()) << "F5 starts";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.count() >= 3; }, 60000));

    TCelObjCollection &c = window->state().collection();
    const double scale = c.ScaleFactor;
    press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(c.ScaleFactor, scale * 0.9) << "Ctrl++ zooms in";
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(c.ScaleFactor, scale * 0.9 * 1.1, scale * 1e-12) << "Ctrl+- zooms out";

    const float x = c.OrFrac.X, y = c.OrFrac.Y;
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    EXPECT_FLOAT_EQ(c.OrFrac.X, x - 0.05f) << "the arrow keys pan the view that has the focus";
    EXPECT_FLOAT_EQ(c.OrFrac.Y, y + 0.05f);

    press(Qt::Key_F5);
    ASSERT_FALSE(window->state().isRunning()) << "F5 stops";

    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs().currentIndex(), int(TForm1::TabGraphs)) << "Ctrl+Tab passes the hidden Activities tab";
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs().currentIndex(), int(TForm1::TabSimulation));

    const QString saved = tempPath(QStringLiteral("mine.simx"));
    dialogs.answers << saved;
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(saved)) << "Ctrl+S saves";
    EXPECT_EQ(sink.messages.size(), 0u);
}

// The entries of the control panel's buttons and of the drawer work from the keyboard, and the buttons'
// hints name their keys.
TEST_F(KeyboardRoadTest, TimeStepAndDrawerKeysAndTheKeysInTheHints)
{
    start();
    typeSunAndEarth();
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(focusMainWindow());
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    TCelObjCollection &c = window->state().collection();
    QTest::qWait(100);  // the drawer's slide and the activation settle
    const double step = c.DeltaT;
    press(Qt::Key_Period, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(c.DeltaT, step * 1.2);
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(c.DeltaT, step * 1.2 * 0.8);

    ControlPanel &panel = *simulationPage().controlPanel();
    const QString hints[] = {panel.BtnStartStop->toolTip(), panel.BtnZoomIn->toolTip(), panel.BtnZoomOut->toolTip(),
                             panel.BtnIncDeltaT->toolTip(), panel.BtnDecDeltaT->toolTip()};
    const char *keys[] = {"(F5)", "(Ctrl++)", "(Ctrl+-)", "(Ctrl+.)", "(Ctrl+,)"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(hints[i].endsWith(QLatin1String(keys[i]))) << hints[i].toStdString();
    EXPECT_TRUE(hints[0].startsWith(QStringLiteral("Start or stop the simulation."))) << "the hint itself stays";

    press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(simulationPage().isDrawerOpen());
    EXPECT_TRUE(grid().hasFocus() || grid().isAncestorOf(QApplication::focusWidget())) << "into the grid";
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(simulationPage().isDrawerOpen());
    EXPECT_TRUE(simulationPage().view()->hasFocus());
}

// The time is written straight on the view: on a white view it turns dark. The readout's plate keeps its
// white letters readable over either view.
TEST_F(MainWindowTest, TheTimeAndTheReadoutStandOutFromAWhiteView)
{
    start();
    typeSunAndEarth();
    for (QRadioButton *radio : simulationPage().drawer()->findChildren<QRadioButton *>())
        if (radio->text() == QStringLiteral("White"))
            radio->setChecked(true);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    const QColor time = simulationPage().timeDisplay()->textColour();
    EXPECT_GE(ContrastRatio(time.rgba(), 0xFFFFFFFF), 4.5) << time.name().toStdString();

    const QColor plate = QColor::fromRgba(OrbitReadout::PlateColour);
    for (const QColor ground : {QColor(Qt::white), QColor(Qt::black)}) {
        const double a = plate.alphaF();
        const QColor seen = QColor::fromRgbF(float(plate.redF() * a + ground.redF() * (1 - a)),
                                             float(plate.greenF() * a + ground.greenF() * (1 - a)),
                                             float(plate.blueF() * a + ground.blueF() * (1 - a)));
        EXPECT_GE(ContrastRatio(OrbitReadout::TextColour, seen.rgba()), 4.5) << ground.name().toStdString();
    }
}

// "Text Size": each choice scales the window's text, the readout, the grid and the charts, is stored beside
// "Style" and comes back at the next start; 100 % brings the platform's size back.
TEST_F(MainWindowTest, TextSizeScalesEveryTextAndIsKeptForTheNextStart)
{
    ASSERT_TRUE(QDir().mkpath(folders.userFolder()));
    start();
    const qreal normal = QApplication::font().pointSizeF();
    const int gridPixels = grid().font().pixelSize();
    QActionGroup &entries = *window->menus().TextSizeEntries;
    ASSERT_EQ(entries.actions().size(), 4);
    entries.actions().at(2)->trigger();  // 150 %
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), normal * 1.5);
    EXPECT_EQ(grid().font().pixelSize(), int(std::lround(gridPixels * 1.5)));
    EXPECT_EQ(simulationPage().timeDisplay()->font().pointSize(), 21);
    EXPECT_EQ(simulationPage().readout()->font().pointSize(), 21);
    TMyChart chart(nullptr);
    EXPECT_EQ(chart.TextFont.pixelSize(), 21);
    QFile stored(TextSizeFilePath(folders.userFolder()));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("150"));
    stored.close();

    window.reset();
    ApplyTextSize(NormalTextSize);
    start();
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), normal * 1.5) << "the next start takes the stored size";
    EXPECT_TRUE(window->menus().TextSizeEntries->actions().at(2)->isChecked());
    window->menus().TextSizeEntries->actions().at(0)->trigger();
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), normal);
}

} // namespace
