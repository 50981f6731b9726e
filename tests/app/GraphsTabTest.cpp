#include "MainWindowFixture.h"

#include "app/graphs/GraphsTab.h"
#include "app/simulation/RunControl.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "graphs/GraphsRect.h"
#include "graphs/MyCharts.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

class GraphsTabTest : public MainWindowTest {
protected:
    int graphsTab() { return window->graphsTab().index(); }
    bool tabVisible() { return tabs().isTabVisible(graphsTab()); }
    bool tabEnabled() { return tabs().isTabEnabled(graphsTab()); }

    // A click on the box's square, as a user ticks it.
    void clickGraphsBox()
    {
        QCheckBox *box = simulationPage().drawer()->graphsBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    void okWithGraphs()
    {
        clickGraphsBox();
        ASSERT_TRUE(simulationPage().drawer()->graphsBox()->isChecked());
        QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    }
    void clickStartStop() { QTest::mouseClick(simulationPage().controlPanel()->BtnStartStop, Qt::LeftButton); }
    void openGraphsTab()
    {
        QTabBar *bar = tabs().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(graphsTab()).center());
        ASSERT_EQ(tabs().currentIndex(), graphsTab());
    }
    GraphsRect &rect() { return *window->graphsTab().rect(); }
};

// What a chart shows: every series' points and the axes' ranges.
struct ChartContent {
    std::vector<QList<QPointF>> points;
    AxisRange left, time;
    bool operator==(const ChartContent &o) const
    {
        return points == o.points && left.minimum == o.left.minimum && left.maximum == o.left.maximum &&
               time.minimum == o.time.minimum && time.maximum == o.time.maximum;
    }
};

ChartContent contentOf(const TMyChart &chart)
{
    ChartContent content{{}, chart.leftRange(), chart.timeRange()};
    for (const TMySeries *series : chart.mySeries())
        content.points.push_back(series->points());
    return content;
}

void expectPlacedForItsArea(GraphsRect &rect)
{
    const auto places = ChartPlaces(rect.size());
    const TMyChart *charts[] = {rect.speedChart(), rect.distanceChart(), rect.accelerationChart(), rect.energyChart()};
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(charts[i]->geometry(), places[i]) << "chart " << i;
}

TEST_F(GraphsTabTest, BuiltAtOkDisabledWhileRunningFilledAtStopAndFollowingTheWindow)
{
    start();
    typeSunAndEarth();
    EXPECT_FALSE(tabVisible());
    okWithGraphs();
    EXPECT_TRUE(tabVisible());
    EXPECT_TRUE(tabEnabled());
    ASSERT_TRUE(rect().hasCharts());
    EXPECT_EQ(rect().speedChart()->mySeries().size(), 2);
    EXPECT_EQ(rect().energyChart()->mySeries().size(), 4);
    ASSERT_EQ(rect().distanceChart()->mySeries().size(), 1);
    EXPECT_EQ(rect().distanceChart()->mySeries()[0]->Description, QStringLiteral("Sun - Earth"));
    EXPECT_EQ(rect().speedChart()->mySeries()[0]->count(), 0) << "empty until the run stops";

    QSignalSpy ticked(&window->runControl(), &RunControl::ticked);
    clickStartStop();
    ASSERT_TRUE(window->state().isRunning());
    EXPECT_FALSE(tabEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.count() >= 30; }, 60000));
    EXPECT_EQ(rect().speedChart()->mySeries()[0]->count(), 0) << "the charts are not read while running";
    clickStartStop();
    ASSERT_FALSE(window->state().isRunning());
    EXPECT_TRUE(tabEnabled());
    EXPECT_GE(window->state().collection().AxisDataTime.NrItems, 30);
    for (const TMyChart *chart : {rect().speedChart(), rect().distanceChart(), rect().accelerationChart(), rect().energyChart()})
        for (const TMySeries *series : chart->mySeries())
            EXPECT_GT(series->count(), 1) << series->Description.toStdString();
    EXPECT_GT(rect().distanceChart()->leftRange().maximum, 1.2 * 1.49e8);

    openGraphsTab();
    EXPECT_TRUE(rect().isVisible());
    expectPlacedForItsArea(rect());
    const QSize before = rect().size();
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_LT(rect().width(), before.width());
    expectPlacedForItsArea(rect());

    // The readout's four entries are no business of the charts.
    const ChartContent speeds = contentOf(*rect().speedChart());
    const ChartContent energies = contentOf(*rect().energyChart());
    for (QAction *entry : {window->menus().MnSpeed, window->menus().MnAcc, window->menus().MnDist, window->menus().MnEnergy})
        entry->trigger();
    EXPECT_TRUE(contentOf(*rect().speedChart()) == speeds);
    EXPECT_TRUE(contentOf(*rect().energyChart()) == energies);

    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    EXPECT_FALSE(tabVisible());
    EXPECT_EQ(tabs().currentIndex(), 0);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(GraphsTabTest, ACollisionDrawsTheGraphsOfTheRunUpToItsLastBatch)
{
    start();
    // Earth dropped from rest a million km from the Sun falls in within the hour.
    typeName(0, QStringLiteral("Sun"));
    typeName(1, QStringLiteral("Earth"));
    typeCell(1, TMyGrid::PosXCol, QStringLiteral("1e6"));
    okWithGraphs();
    clickStartStop();
    int ticks = 0;
    while (window->state().isRunning() && ticks < 10000) {
        window->runControl().RunSimulation();
        ++ticks;
    }
    ASSERT_FALSE(window->state().isRunning());
    EXPECT_EQ(sink.only(), "Sun and Earth have collided! Simulation stopped.");
    EXPECT_EQ(window->state().collection().AxisDataTime.NrItems, ticks) << "the colliding batch is sampled";
    EXPECT_TRUE(tabEnabled());
    const TMySeries *distance = rect().distanceChart()->mySeries().value(0);
    ASSERT_NE(distance, nullptr);
    ASSERT_GT(distance->count(), 0);
    // The chart ends at the colliding state, the closest the two ever came.
    const TAxisData &recorded = window->state().collection().AxisDataDist12;
    EXPECT_DOUBLE_EQ(distance->points().last().y(), recorded.ArrayOfData[size_t(recorded.NrItems - 1)]);
    EXPECT_LT(distance->points().last().y(), 1e6 / 1.4);
}

TEST_F(GraphsTabTest, OkWithoutGraphsHidesTheTabOfAnEarlierRun)
{
    start();
    typeSunAndEarth();
    okWithGraphs();
    ASSERT_TRUE(tabVisible());
    simulationPage().openDrawer();
    clickGraphsBox();
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared);
    EXPECT_FALSE(tabVisible());
    clickStartStop();
    QTest::qWait(50);
    clickStartStop();
    EXPECT_FALSE(tabVisible());
    EXPECT_EQ(window->state().collection().AxisDataTime.NrItems, 0);
}

} // namespace
