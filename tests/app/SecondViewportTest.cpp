#include "MainWindowFixture.h"

#include "app/secondvp/SecondViewportControl.h"
#include "app/secondvp/TFormSecondVP.h"
#include "app/simulation/RunControl.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "render/DrawingScene.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

const QString kExample = QStringLiteral(ZENTAVO_EXAMPLES_DIR) + QStringLiteral("/SunEarthMoon.simx");
constexpr int Earth = 2;  // "Center of mass", "Sun", "Earth", "Moon"

// The main window with Sun, Earth and Moon opened, as a user sets up the second view and runs it.
class SecondViewportTest : public MainWindowTest {
protected:
    void open(const QString &path)
    {
        dialogs.answers << path;
        window->menus().ActionOpen->trigger();
    }
    ParametersDrawer &drawer() { return *simulationPage().drawer(); }
    // Ticks "Show", picks the central body and presses OK.
    void showFrom(int choice)
    {
        if (!drawer().secondViewportBox()->isChecked())
            drawer().secondViewportBox()->click();
        drawer().centralBodyBox()->setCurrentIndex(choice);
        QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    }
    TFormSecondVP *secondWindow() { return window->secondViewport().window(); }
    TViewport2D &secondViewport() { return secondWindow()->viewport(); }
    QPointF viewCentre() { return {secondViewport().width() / 2.0, secondViewport().height() / 2.0}; }
    // The stored trail of a copy in the second view.
    int storedTrail(int body) { return secondViewport().MyCelObjCollection.AllCelObj[size_t(body)].PositionStorage.NrItems; }
    // Pixels of the second view's picture in the Sun's yellow: its trail, seen from the Earth.
    int yellowPixels()
    {
        TViewport2D &view = secondViewport();
        view.waitForAxesTasks();
        DrawingScene scene(view.picture());
        int count = 0;
        for (int y = 0; y < view.picture().height(); ++y)
            for (int x = 0; x < view.picture().width(); ++x) {
                const QColor c = view.picture().pixelColor(x, y);
                count += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
        return count;
    }
    QPointF centreOfBody(int i) { return secondViewport().BodyImages[size_t(i)].rect().center(); }
};

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST_F(SecondViewportTest, SeenFromEarthTheEarthStaysInTheMiddleWhileTheSunCirclesIt)
{
    start();
    open(kExample);
    showFrom(Earth);
    ASSERT_NE(secondWindow(), nullptr);
    TFormSecondVP &form = *secondWindow();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Central body: Earth"));
    const TViewport2D &main = window->state().MainViewport;
    EXPECT_EQ(form.size(), QSize(int(std::nearbyint(main.width() / 3)), int(std::nearbyint(main.height() / 2.5))));

    stepTicks(40);
    EXPECT_LT(distance(centreOfBody(1), viewCentre()), 1.0);
    const double sunDistance = distance(centreOfBody(0), viewCentre());
    EXPECT_GT(sunDistance, 10.0);
    stepTicks(40);
    EXPECT_LT(distance(centreOfBody(1), viewCentre()), 1.0);
    EXPECT_NEAR(distance(centreOfBody(0), viewCentre()), sunDistance, 0.05 * sunDistance) << "a circle around the Earth";

    // No hover readout in the second view.
    QTest::mouseMove(form.view(), centreOfBody(0).toPoint());
    EXPECT_FALSE(form.view()->infoMemo()->isVisible());

    // A new camera angle tilts the second view too.
    const QPointF before = centreOfBody(0);
    simulationPage().controlPanel()->SpinBox1->setValue(60);
    EXPECT_NE(centreOfBody(0), before);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(SecondViewportTest, TurningWithTheEarthKeepsTheSunInPlaceAndTheChoiceIsSaved)
{
    start();
    open(kExample);
    drawer().turnWithPrimaryBox()->click();
    showFrom(Earth);
    stepTicks(40);
    const QPointF sun = centreOfBody(0);
    EXPECT_GT(distance(sun, viewCentre()), 10.0);
    EXPECT_LT(sun.x(), viewCentre().x()) << "the primary on the left of the central body";
    stepTicks(40);
    EXPECT_LT(distance(centreOfBody(0), sun), 1.0) << "the Sun-Earth line stays put";

    const QString saved = tempPath(QStringLiteral("Turning.simx"));
    dialogs.answers << saved;
    window->menus().ActionSave->trigger();
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(drawer().turnWithPrimaryBox()->isChecked());
    open(saved);
    EXPECT_TRUE(drawer().turnWithPrimaryBox()->isChecked());
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(SecondViewportTest, OtherTabsHideTheWindowClosingOnlyHidesItAndNewClosesIt)
{
    start();
    open(kExample);
    showFrom(Earth);
    TFormSecondVP *form = secondWindow();
    ASSERT_NE(form, nullptr);
    tabs().setTabVisible(2, true);
    tabs().setCurrentIndex(2);
    EXPECT_FALSE(form->isVisible());
    tabs().setCurrentIndex(0);
    EXPECT_TRUE(form->isVisible());

    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(secondWindow(), form) << "kept for the next show";
    QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible()) << "the next confirmation shows it again";

    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(drawer().secondViewportBox()->isChecked());
    tabs().setCurrentIndex(0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SecondViewportTest, AVisitToAnotherTabKeepsTheTrailsWhichFollowTheRunWhileTheWindowIsHidden)
{
    start();
    open(kExample);
    showFrom(Earth);
    constexpr int Sun = 0;
    stepTicks(30);
    const int stored = storedTrail(Sun);
    const int drawn = yellowPixels();
    ASSERT_GT(drawn, 50) << "the Sun's trail around the Earth";

    // The Graphs tab, open while the run is stopped, and back.
    tabs().setTabVisible(2, true);
    tabs().setCurrentIndex(2);
    tabs().setCurrentIndex(0);
    ASSERT_TRUE(secondWindow()->isVisible());
    EXPECT_EQ(storedTrail(Sun), stored);
    EXPECT_GT(yellowPixels(), drawn / 2) << "the trail is drawn again";

    // The Activities tab while the run goes on: the hidden window keeps the trail going.
    RunControl &run = window->runControl();
    tabs().setTabVisible(1, true);
    run.ActionStartStopExecute();
    tabs().setCurrentIndex(1);
    ASSERT_FALSE(secondWindow()->isVisible());
    for (int k = 0; k < 10; ++k)
        run.RunSimulation();
    tabs().setCurrentIndex(0);
    run.ActionStartStopExecute();
    EXPECT_EQ(storedTrail(Sun), stored + 10);
    EXPECT_GT(yellowPixels(), drawn);

    // A confirmation starts a new simulation: the second view starts afresh.
    QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
    ASSERT_TRUE(secondWindow()->isVisible());
    EXPECT_LE(storedTrail(Sun), 1);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(SecondViewportTest, AZoomedSecondViewIsSavedAndReopenedWithItsCentralBody)
{
    start();
    open(kExample);
    showFrom(Earth);
    const float scale = window->state().collection().SecondViewportScale;
    ASSERT_GT(scale, 0.0f);
    for (int k = 0; k < 3; ++k)
        QTest::mouseClick(secondWindow()->BtnZoomIn, Qt::LeftButton);
    EXPECT_NEAR(secondViewport().MyCelObjCollection.ScaleFactor, 0.729 * scale, 1e-6 * scale);
    const float zoomed = window->state().collection().SecondViewportScale;
    EXPECT_NEAR(zoomed, 0.729 * scale, 1e-6 * scale);
    EXPECT_FLOAT_EQ(float(window->state().collection().ScaleFactor), scale) << "the main view keeps its zoom";

    const QString saved = tempPath(QStringLiteral("FromEarth.simx"));
    dialogs.answers << saved;
    window->menus().ActionSave->trigger();
    window->menus().ActionNewSim->trigger();
    open(saved);
    EXPECT_TRUE(drawer().secondViewportBox()->isChecked());
    EXPECT_EQ(drawer().centralBodyBox()->currentIndex(), Earth);
    QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
    ASSERT_TRUE(secondWindow()->isVisible());
    EXPECT_EQ(secondWindow()->windowTitle(), QStringLiteral("Central body: Earth"));
    EXPECT_EQ(secondViewport().MyCelObjCollection.ScaleFactor, double(zoomed));
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(SecondViewportTest, ACentralBodyThatNamesNoBodyOpensAsTheCentreOfMassWithItsMarker)
{
    QFile example(kExample);
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray text = example.readAll();
    text.replace(R"("SecondViewport":false,"SecondViewportCentralBody":"1")",
                 R"("SecondViewport":true,"SecondViewportCentralBody":"7")");
    ASSERT_TRUE(text.contains(R"("SecondViewportCentralBody":"7")"));
    const QString path = tempPath(QStringLiteral("NoSuchBody.simx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    start();
    open(path);
    EXPECT_EQ(drawer().centralBodyBox()->currentIndex(), 0);
    QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
    ASSERT_NE(secondWindow(), nullptr);
    EXPECT_TRUE(secondWindow()->isVisible());
    EXPECT_EQ(secondWindow()->windowTitle(), QStringLiteral("Central body: Center of mass"));
    // The file hides the main view's marker; seen from the centre of mass it shows.
    EXPECT_FALSE(window->state().collection().CMObj.Visible);
    EXPECT_TRUE(secondViewport().CMImage.Visible);
    EXPECT_LT(distance(secondViewport().CMImage.rect().center(), viewCentre()), 1.0);
}

TEST_F(SecondViewportTest, WithoutShowTheChoiceIsKeptForSavingAndNoWindowOpens)
{
    start();
    open(kExample);
    drawer().centralBodyBox()->setCurrentIndex(3);
    QTest::mouseClick(drawer().okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    EXPECT_EQ(secondWindow(), nullptr);
    EXPECT_FALSE(window->state().collection().SecondViewport);
    EXPECT_EQ(window->state().collection().SecondViewportCentralBody, 2);
}

TEST(SecondWindowGeometry, OpensLeftOfTheReadoutAndKeepsInsideTheMainWindow)
{
    EXPECT_EQ(SecondWindowGeometry(QRect(0, 0, 1600, 900), QSizeF(1575, 820), 230),
              QRect(1600 - 525 - 340, 100, 525, 328));
    EXPECT_EQ(SecondWindowGeometry(QRect(50, 20, 300, 300), QSizeF(300, 250), 230).topLeft(), QPoint(50, 120));
}

} // namespace
