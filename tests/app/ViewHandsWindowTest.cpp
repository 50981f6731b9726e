// The hands on the main view, driven as a user drives them: the wheel and mouse drags against the zoom
// buttons and the angle box, bodies dragged and the simulation prepared again, the set-up's history over
// drags, typed edits and preset picks, the readout's title, and the Show menu's view entries.

#include "MainWindowFixture.h"

#include "app/simulation/RunControl.h"
#include "app/viewtools/DragOverlay.h"
#include "app/widgets/ViewportWidget.h"
#include "app/themes/TextSize.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/ReadoutTitle.h"
#include "app/window/SimulationPage.h"
#include "render/ViewPicking.h"

#include <QAction>
#include <QSpinBox>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace {

class ViewHandsTest : public MainWindowTest {
protected:
    QWidget &view() { return *simulationPage().view(); }
    const TCelObjCollection &bodies() { return window->state().collection(); }

    // The example (Sun, Earth, Moon given relative to the Earth, velocity arrows on), prepared with OK.
    void openAndPrepareExample()
    {
        start();
        dialogs.answers << QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx");
        window->menus().ActionOpen->trigger();
        QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
        QCoreApplication::processEvents();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, view().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
    }
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, from, button);
        mouse(QEvent::MouseMove, (from + to) / 2, button);
        mouse(QEvent::MouseMove, to, button);
        mouse(QEvent::MouseButtonRelease, to, button);
        QCoreApplication::processEvents();
    }
    void wheel(int angleDelta)
    {
        const QPointF at(400, 300);
        QWheelEvent event(at, view().mapToGlobal(at), {}, {0, angleDelta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(), &event);
    }
    QPointF onScreen(size_t body)
    {
        const ProgramState &s = window->state();
        return ExactScreenPos(s.Camera, s.collection(), s.MainViewport, s.collection().AllCelObj[body].PosRelToCentralBody);
    }
    std::vector<TCelObjData> rows() { return grid().TableRows(); }
    // A key as the window system delivers it, shortcuts included.
    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NO_FATAL_FAILURE(focusMainWindow());
        QTest::keyClick(window->windowHandle(), Qt::Key(keyCode), modifiers);
        QCoreApplication::processEvents();
    }
};

} // namespace


// One notch of the wheel is one click of a zoom button, half notches add up, and the set-up record follows;
// dragging empty space sets the angle box (and with it the camera), the right button pans as the arrows do.
TEST_F(ViewHandsTest, WheelAndDragsWorkThroughTheZoomButtonsAngleBoxAndPan)
{
    openAndPrepareExample();
    ProgramState &state = window->state();
    ControlPanel &panel = *simulationPage().controlPanel();
    const double scale = bodies().ScaleFactor;
    wheel(120);
    EXPECT_DOUBLE_EQ(bodies().ScaleFactor, scale * 0.9);
    wheel(60);
    wheel(60);
    EXPECT_DOUBLE_EQ(bodies().ScaleFactor, scale * 0.9 * 0.9);
    QTest::mouseClick(panel.BtnZoomOut, Qt::LeftButton);
    wheel(-120);
    EXPECT_DOUBLE_EQ(bodies().ScaleFactor, scale * 0.9 * 0.9 * 1.1 * 1.1);
    EXPECT_EQ(state.SimulationData.ScaleFactor, static_cast<float>(bodies().ScaleFactor));

    const QPointF empty(300, 600);  // below the Sun's orbit, on no body
    ASSERT_EQ(panel.SpinBox1->value(), 30);
    drag(empty, empty - QPointF(0, 40));
    EXPECT_EQ(panel.SpinBox1->value(), 50);
    EXPECT_FLOAT_EQ(state.Camera.Phi, static_cast<float>(50 * M_PI / 180));
    drag(empty, empty + QPointF(0, 400));
    EXPECT_EQ(panel.SpinBox1->value(), 0);

    const TPointF origin = bodies().OrFrac;
    drag(empty, empty + QPointF(80, -45), Qt::RightButton);
    EXPECT_NEAR(bodies().OrFrac.X, origin.X + 80.0 / view().width(), 1e-6);
    EXPECT_NEAR(bodies().OrFrac.Y, origin.Y - 45.0 / view().height(), 1e-6);
    EXPECT_EQ(state.SimulationData.OrFrac.X, bodies().OrFrac.X);
    EXPECT_EQ(panel.SpinBox1->value(), 0) << "the right button only pans";
}

// Dragged 60 pixels outward, the Earth's x text changes, the Moon's "P+" texts stay, and the simulation is
// prepared again from the grid at time 0 with the Earth where it was dropped.
TEST_F(ViewHandsTest, ADragRewritesTheGridAndPreparesAgain)
{
    openAndPrepareExample();
    const std::vector<TCelObjData> before = rows();
    const QPointF earth = onScreen(1), drop = earth + QPointF(60, 0);
    drag(earth, drop);
    const std::vector<TCelObjData> after = rows();
    ASSERT_NE(after[1].aPosx, before[1].aPosx) << sink.only();
    EXPECT_EQ(after[2].aPosx, "P+384400");
    EXPECT_EQ(after[2].aVelocityy, "P+1022");
    EXPECT_EQ(after[0].aName, "Sun");
    EXPECT_TRUE(window->state().SimulationPrepared);
    EXPECT_FALSE(window->state().isRunning());
    EXPECT_FALSE(simulationPage().isDrawerOpen());
    EXPECT_NEAR(onScreen(1).x(), drop.x(), 3.0);
    EXPECT_NEAR(onScreen(1).y(), drop.y(), 3.0);
    const double xKm = std::stod(after[1].aPosx);
    EXPECT_NEAR(bodies().AllCelObj[1].NewPos.X / 1000 - bodies().AllCelObj[0].NewPos.X / 1000, xKm, 1.0);

    // After a run and Stop the drag starts from what the view shows, and the run starts again at 0.
    window->menus().ActionStartStop->trigger();
    for (int tick = 0; tick < 5; ++tick)
        window->runControl().RunSimulation();
    window->menus().ActionStartStop->trigger();
    ASSERT_GT(bodies().Time, 0.0);
    drag(onScreen(1), onScreen(1) + QPointF(0, 40));
    EXPECT_EQ(bodies().Time, 0.0);
    EXPECT_EQ(rows()[2].aPosx.substr(0, 2), "P+");
    EXPECT_NE(rows()[2].aPosx, "P+384400");
    EXPECT_TRUE(sink.messages.empty());
}

// While the mouse holds a body the preview's paths are laid over the view; Escape lets go without a change.
// A body dropped inside another is refused with the preparation's message; at 90 degrees the tooltip says
// why nothing can be dragged.
TEST_F(ViewHandsTest, PreviewEscapeOverlapAndEdgeOn)
{
    openAndPrepareExample();
    const DragOverlay &overlay = *view().findChild<DragOverlay *>();
    const std::vector<TCelObjData> before = rows();
    const QPointF earth = onScreen(1);
    mouse(QEvent::MouseMove, earth);
    ASSERT_TRUE(simulationPage().view()->infoMemo()->isVisible());
    mouse(QEvent::MouseButtonPress, earth);
    mouse(QEvent::MouseMove, earth + QPointF(30, 0));
    for (int wait = 0; wait < 200 && overlay.scene().preview.paths.empty(); ++wait)
        QTest::qWait(10);
    ASSERT_EQ(overlay.scene().preview.paths.size(), 3u);
    EXPECT_FALSE(simulationPage().view()->infoMemo()->isVisible()) << "the body's readout goes while it is dragged";
    EXPECT_GT(overlay.scene().preview.paths[1].size(), 2u);
    QTest::keyClick(&view(), Qt::Key_Escape);
    mouse(QEvent::MouseButtonRelease, earth + QPointF(30, 0));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(overlay.scene().preview.paths.empty());
    EXPECT_FALSE(overlay.scene().body);

    drag(earth, onScreen(0));
    EXPECT_EQ(rows(), before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("are too close."), std::string::npos);

    simulationPage().controlPanel()->SpinBox1->setValue(90);
    drag(onScreen(1), onScreen(1) + QPointF(0, 30));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("edge-on"))) << QToolTip::text().toStdString();
}

// Ctrl+Z and Ctrl+Shift+Z walk back and forth over preset picks, a typed number and a drag, every text
// coming back exactly; undoing the drag prepares the simulation again; Open starts a fresh history.
TEST_F(ViewHandsTest, UndoAndRedoOverPresetPicksTypedEditsAndDrags)
{
    start();
    std::vector<std::vector<TCelObjData>> seen{rows()};
    typeName(0, QStringLiteral("Sun"));  // picked from the name list: the preset fills the row
    seen.push_back(rows());
    typeName(1, QStringLiteral("Earth"));
    seen.push_back(rows());
    typeCell(1, TMyGrid::PosXCol, QStringLiteral("1.496e8"));
    seen.push_back(rows());
    typeCell(1, TMyGrid::VelYCol, QStringLiteral("25000"));
    seen.push_back(rows());
    ASSERT_EQ(rows()[1].aVelocityy, "25000");
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    const double earthXBeforeDrag = bodies().AllCelObj[1].NewPos.X;
    drag(onScreen(1), onScreen(1) + QPointF(-40, 0));
    seen.push_back(rows());
    ASSERT_NE(seen[5], seen[4]);

    for (size_t step = seen.size() - 1; step-- > 0;) {
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(rows(), seen[step]) << "undo to step " << step;
        if (step == 4) {
            EXPECT_DOUBLE_EQ(bodies().AllCelObj[1].NewPos.X, earthXBeforeDrag) << "prepared again";
        }
    }
    EXPECT_FALSE(window->menus().MnUndo->isEnabled());
    for (size_t step = 1; step < seen.size(); ++step) {
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(rows(), seen[step]) << "redo to step " << step;
    }
    EXPECT_FALSE(window->menus().MnRedo->isEnabled());

    dialogs.answers << QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx");
    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionOpen->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->menus().MnUndo->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows()[1].aPosx, "1.496E8") << "the opened set-up is where the history starts";
}

// A click on the title folds the readout to its title line and another unfolds it; dragging the title
// moves the readout, never out of the view, also when the window gets smaller.
TEST_F(ViewHandsTest, TheReadoutFoldsAndMovesInsideTheView)
{
    openAndPrepareExample();
    OrbitReadout &readout = *simulationPage().readout();
    ReadoutTitle &title = *simulationPage().readoutTitle();
    ASSERT_TRUE(readout.isVisible());
    const int unfolded = readout.height();
    QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(readout.height(), readout.titleHeight());
    EXPECT_TRUE(title.isVisible());
    QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(readout.height(), unfolded);

    const auto dragTitle = [&](QPoint by) {
        QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(&title, QPoint(20, 10) + by);
        QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(20, 10) + by);
    };
    const QPoint at = readout.pos();
    dragTitle({-300, 0});
    EXPECT_EQ(readout.pos(), at + QPoint(-300, 0));
    EXPECT_EQ(title.pos(), readout.pos());
    EXPECT_EQ(readout.height(), unfolded) << "a drag is no click";

    const QRect view = simulationPage().rect();
    dragTitle({-3000, 3000});
    EXPECT_TRUE(view.contains(readout.geometry()));
    EXPECT_GE(readout.geometry().bottom(), view.bottom() - 10);
    window->resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(simulationPage().rect().contains(readout.geometry()));
    EXPECT_EQ(title.pos(), readout.pos());
}

// The readout's title line is as high as its letters at every text size, and the readout's lines begin
// below it.
TEST_F(ViewHandsTest, TheReadoutTitleFitsItsLettersAtEveryTextSize)
{
    openAndPrepareExample();
    OrbitReadout &readout = *simulationPage().readout();
    ReadoutTitle &title = *simulationPage().readoutTitle();
    for (int percent : {100, 150, 200}) {
        ApplyTextSize(percent);
        QCoreApplication::processEvents();
        EXPECT_GE(title.height(), title.sizeHint().height()) << percent << " %";
        EXPECT_GE(readout.viewport()->y(), title.height()) << percent << " %";
        EXPECT_EQ(title.geometry().topLeft(), readout.pos()) << percent << " %";
    }
    ApplyTextSize(NormalTextSize);
}

// The panels over the view never lie over each other, however little room a small window at a large text
// size leaves them: the time display and the readout give way (the readout folded to its title, or hidden)
// and come back where they were when the room does. (The drawer's strip lies under the control panel by
// design, and the readout's title over the readout's top.)
TEST_F(ViewHandsTest, ThePanelsOverTheViewLeaveEachOtherRoomInASmallWindowAtALargeTextSize)
{
    openAndPrepareExample();
    SimulationPage &page = simulationPage();
    window->menus().MnOrbitElements->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.orbitElementsPanel()->isVisible());
    const std::pair<const char *, QWidget *> overlays[] = {
        {"control panel", page.controlPanel()}, {"pan gadget", page.panGadget()}, {"time", page.timeDisplay()},
        {"readout", page.readout()}, {"orbit elements", page.orbitElementsPanel()}};
    const auto shown = [&] {
        std::vector<QRect> places;
        for (const auto &[name, overlay] : overlays)
            places.push_back(overlay->isVisible() ? overlay->geometry() : QRect());
        return places;
    };
    const auto expectApart = [&](const char *where) {
        const std::vector<QRect> places = shown();
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i].intersects(places[j]))
                    << overlays[i].first << " and " << overlays[j].first << " overlap " << where;
        if (page.readout()->isVisible()) {
            EXPECT_TRUE(page.readout()->geometry().contains(page.readoutTitle()->geometry())) << where;
        }
    };

    const std::vector<QRect> large = shown();
    expectApart("at 1600 x 900");
    const QWidget &time = *page.timeDisplay();
    EXPECT_EQ(page.readout()->pos(), QPoint(page.width() - 50 - page.readout()->width(), 10 + time.height() + 10));
    EXPECT_EQ(time.y(), 10);

    ApplyTextSize(150);
    window->resize(200, 200);
    QCoreApplication::processEvents();
    expectApart("at 200 x 200 and 150 %");
    EXPECT_TRUE(page.controlPanel()->isVisible());

    ApplyTextSize(NormalTextSize);
    window->resize(1600, 900);
    QCoreApplication::processEvents();
    // The Orbit Elements panel keeps to the page's bottom, which the round of text sizes may have moved.
    std::vector<QRect> back = shown();
    EXPECT_EQ(back.back().size(), large.back().size());
    back.pop_back();
    EXPECT_EQ(back, std::vector<QRect>(large.begin(), large.end() - 1)) << "all back where they were";
}

// "Names" and "Marks as Dots" switch the main view's drawing at once; "Clear Trails" wipes what a run drew
// and leaves the time and the set-up.
TEST_F(ViewHandsTest, TheShowMenusViewEntries)
{
    openAndPrepareExample();
    MainMenus &menus = window->menus();
    menus.MnNames->trigger();
    menus.MnMarksAsDots->trigger();
    EXPECT_TRUE(window->state().MainViewport.ShowNames);
    EXPECT_TRUE(window->state().MainViewport.MarksAsDots);
    menus.ActionStartStop->trigger();
    for (int tick = 0; tick < 20; ++tick)
        window->runControl().RunSimulation();
    const double time = bodies().Time;
    ASSERT_GT(bodies().AllCelObj[1].PositionStorage.NrItems, 1);
    const std::vector<TCelObjData> before = rows();
    menus.MnClearTrails->trigger();
    EXPECT_EQ(bodies().AllCelObj[1].PositionStorage.NrItems, 1);
    EXPECT_EQ(bodies().Time, time);
    EXPECT_TRUE(window->state().isRunning());
    EXPECT_EQ(rows(), before);
}
