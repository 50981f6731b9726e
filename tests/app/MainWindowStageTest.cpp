#include "AccessibleWalk.h"
#include "MainWindowFixture.h"

#include "app/graphs/GraphsTab.h"
#include "app/simulation/RunControl.h"
#include "app/state/Stage.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/ReadoutTitle.h"
#include "app/window/SetupCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

// The places a user reaches, one column each in the table below.
enum Column { New, Open, Editing, Prepared, Running, Collided, Refused, ColumnCount };

struct Place {
    const char *name;
    Column column;
    Stage stage;
};

// Every menu entry by its text, and every control of the Simulation page and the tabs that a stage rules,
// with where each is usable (or shown): X in the column of each place where it is. The places:
// after New; after Open; a prepared simulation under the open drawer; prepared; running; stopped by a
// collision; after an OK that refused the set-up of a prepared simulation.
const std::map<QString, const char *> entries = {
    {"File", "XXXXoXX"},
    {"New Simulation", "XXXXoXX"},
    {"Open...", "XXXXoXX"},
    {"Save as...", "oooXoXo"},
    {"Save as Image...", "oooXoXo"},
    {"Print Simulation Window...", "oooXoXo"},
    {"Print Parameter Grid...", "oXXXoXX"},
    {"Print Graphs...", "ooXXooo"},
    {"Print Gravitational Field...", "ooXXoXo"},
    {"Copy Parameter Grid", "oXXXoXX"},
    {"Copy Simulation Window", "oooXoXo"},
    {"Copy Graphs", "ooXXooo"},
    {"Copy Gravitational Field", "ooXXoXo"},
    {"Export Data...", "oooooXo"},  // once the graphs hold a sample
    {"Copy Data", "oooooXo"},
    {"Exit", "XXXXoXX"},
    {"Edit", "XXXXXXX"},
    {"Undo", "ooXXoXX"},  // once the grid has been changed since New or Open
    {"Redo", "ooooooo"},
    {"Show", "XXXXXXX"},
    {"Time", "XXXXXXX"},
    {"Orbits", "XXXXXXX"},
    {"Start Positions", "XXXXXXX"},
    {"Periodic Positions", "XXXXXXX"},
    {"Orbit Projection", "XXooooo"},  // follows the bodies: a planar set-up has no projection
    {"Speed", "XXXXXXX"},
    {"Acceleration", "XXXXXXX"},
    {"Distance", "XXXXXXX"},
    {"Energy", "XXXXXXX"},
    {"Velocity Vector", "XXXXXXX"},
    {"Acceleration Vector", "XXXXXXX"},
    {"Names", "XXXXXXX"},
    {"Marks as Dots", "XXXXXXX"},
    {"Clear Trails", "oooXXXo"},
    {"Orbit Elements", "XXXXXXX"},
    {"Miscellaneous", "XXXXXXX"},
    {"Time in Seconds", "XXXXXXX"},
    {"Variable Time Interval", "XXXXXXX"},
    {"Reverse Orbits", "oooXXXo"},
    {"Change Velocities...", "oooXooo"},  // not once two bodies touch
    {"Change Background", "oooXXXo"},     // with the star field chosen
    {"Change UI Theme", "XXXXXXX"},
    {"Advanced Options...", "oooXXXo"},
    {"Text Size", "XXXXXXX"},
    {"Language", "XXXXXXX"},
    {"Simulation", "XXXXXXX"},
    {"Start/Stop", "oooXXXo"},
    {"Zoom in", "oooXXXo"},
    {"Zoom out", "oooXXXo"},
    {"Increase Time Step", "oooXXXo"},
    {"Decrease Time Step", "oooXXXo"},
    {"Parameters", "XXXXoXX"},
    {"Help", "XXXXXXX"},
    {"Check For Updates", "XXXXXXX"},
    {"About...", "XXXXXXX"},
};

using Probe = std::function<bool(TForm1 &)>;

QToolButton *panelButton(TForm1 &w, QToolButton *ControlPanel::*button) { return pageOf(w).controlPanel()->*button; }

bool tabUsable(TForm1 &w, int tab) { return tabsOf(w).isTabVisible(tab) && tabsOf(w).isTabEnabled(tab); }

const std::vector<std::tuple<const char *, const char *, Probe>> controls = {
    {"control panel shown", "ooXXXXo", [](TForm1 &w) { return pageOf(w).controlPanel()->isVisible(); }},
    {"Start/Stop", "oooXXXo", [](TForm1 &w) { return panelButton(w, &ControlPanel::BtnStartStop)->isEnabled(); }},
    {"zoom in", "oooXXXo", [](TForm1 &w) { return panelButton(w, &ControlPanel::BtnZoomIn)->isEnabled(); }},
    {"zoom out", "oooXXXo", [](TForm1 &w) { return panelButton(w, &ControlPanel::BtnZoomOut)->isEnabled(); }},
    {"smaller step", "oooXXXo", [](TForm1 &w) { return panelButton(w, &ControlPanel::BtnDecDeltaT)->isEnabled(); }},
    {"larger step", "oooXXXo", [](TForm1 &w) { return panelButton(w, &ControlPanel::BtnIncDeltaT)->isEnabled(); }},
    {"camera angle shown", "oooXXXo", [](TForm1 &w) { return pageOf(w).controlPanel()->SpinBox1->isVisible(); }},
    {"camera distance shown", "oooXXXo", [](TForm1 &w) { return pageOf(w).controlPanel()->SpinBox2->isVisible(); }},
    {"pan gadget shown", "ooXXXXo", [](TForm1 &w) { return pageOf(w).panGadget()->isVisible(); }},
    {"pan arrows", "oooXXXo",
     [](TForm1 &w) { return pageOf(w).panGadget()->arrow(PanDirection::Left)->isEnabled(); }},
    {"drawer button", "XXXXoXX", [](TForm1 &w) { return pageOf(w).drawerButton()->isEnabled(); }},
    {"readout shown", "oooXXXo", [](TForm1 &w) { return pageOf(w).readout()->isVisible(); }},
    {"readout title shown", "oooXXXo", [](TForm1 &w) { return pageOf(w).readoutTitle()->isVisible(); }},
    {"orbit elements shown", "oooXXXo", [](TForm1 &w) { return pageOf(w).orbitElementsPanel()->isVisible(); }},
    {"Graphs tab shown", "ooXXXXo", [](TForm1 &w) { return tabsOf(w).isTabVisible(TForm1::TabGraphs); }},
    {"Graphs tab usable", "ooXXoXo", [](TForm1 &w) { return tabUsable(w, TForm1::TabGraphs); }},
    {"field tab shown", "ooXXXXo", [](TForm1 &w) { return tabsOf(w).isTabVisible(TForm1::TabField); }},
    {"field tab usable", "ooXXoXo", [](TForm1 &w) { return tabUsable(w, TForm1::TabField); }},
};

class MainWindowStage : public MainWindowTest, public ::testing::WithParamInterface<Place> {
protected:
    // Sun and Earth with graphs, field, star field and the speed readout; OK; the Graphs and the field tab
    // opened once, as a user looks at them, and back to the Simulation tab. earthFalls: Earth at rest a
    // million km from the Sun, which it hits within the hour.
    void prepare(bool earthFalls = false)
    {
        typeName(0, QStringLiteral("Sun"));
        typeName(1, QStringLiteral("Earth"));
        typeCell(1, TMyGrid::PosXCol, earthFalls ? QStringLiteral("1e6") : QStringLiteral("1.496e8"));
        if (!earthFalls)
            typeCell(1, TMyGrid::VelYCol, QStringLiteral("29780"));
        ParametersDrawer &drawer = *simulationPage().drawer();
        drawer.graphsBox()->setChecked(true);
        drawer.fieldBox()->setChecked(true);
        for (QRadioButton *radio : drawer.findChildren<QRadioButton *>())
            if (radio->text() == QStringLiteral("Stars"))
                radio->setChecked(true);
        window->menus().MnSpeed->trigger();
        QTest::mouseClick(drawer.okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
        for (int tab : {TForm1::TabGraphs, TForm1::TabField, TForm1::TabSimulation})
            tabs().setCurrentIndex(tab);
    }

    void reach(Column column)
    {
        start();
        // Ticked from the start, so that the panel's row shows where the stage lets it show.
        window->menus().MnOrbitElements->trigger();
        switch (column) {
        case New:
            break;
        case Open:
            dialogs.answers << QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx");
            window->menus().ActionOpen->trigger();
            break;
        case Editing:
            prepare();
            simulationPage().openDrawer();
            break;
        case Prepared:
            prepare();
            break;
        case Running:
            prepare();
            window->menus().ActionStartStop->trigger();
            break;
        case Collided:
            prepare(true);
            window->menus().ActionStartStop->trigger();
            for (int tick = 0; tick < 10000 && window->state().isRunning(); ++tick)
                window->runControl().RunSimulation();
            ASSERT_EQ(sink.only(), "Sun and Earth have collided! Simulation stopped.");
            break;
        case Refused:
            prepare();
            simulationPage().openDrawer();
            simulationPage().drawer()->findChild<QLineEdit *>(QStringLiteral("edCMvx"))->setText(QStringLiteral("fast"));
            QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
            ASSERT_EQ(sink.only(), "vx of the center of mass is not a valid number.");
            break;
        case ColumnCount:
            break;
        }
    }

    // What the table's rows show now: each entry's and control's name with whether it is usable.
    std::map<QString, bool> shown()
    {
        std::map<QString, bool> now;
        for (QAction *menu : window->menuBar()->actions()) {
            now[menu->text()] = menu->isEnabled();
            for (QAction *entry : menu->menu()->actions())
                if (!entry->isSeparator())
                    now[entry->text()] = entry->isEnabled();
        }
        for (const auto &[name, columns, probe] : controls)
            now[QLatin1String(name)] = probe(*window);
        return now;
    }
};

// For every stage, every entry and control: usable (or shown) exactly where the table says; announcing the
// stage again changes nothing, so no part undoes what another did.
TEST_P(MainWindowStage, EveryEntryAndControlFollowsTheTable)
{
    const Place &place = GetParam();
    reach(place.column);
    EXPECT_EQ(StageOf(window->state(), simulationPage().isDrawerOpen()), place.stage);
    std::map<QString, bool> expected;
    for (const auto &[text, columns] : entries)
        expected[text] = columns[place.column] == 'X';
    for (const auto &[name, columns, probe] : controls)
        expected[QLatin1String(name)] = columns[place.column] == 'X';
    const std::map<QString, bool> now = shown();
    for (const auto &[name, usable] : now) {
        const auto row = expected.find(name);
        if (row == expected.end())
            ADD_FAILURE() << name.toStdString() << " has no row in the table";
        else
            EXPECT_EQ(usable, row->second) << name.toStdString();
    }
    EXPECT_EQ(now.size(), expected.size()) << "a row of the table names nothing on screen";
    window->setup().refreshStage();
    EXPECT_EQ(shown(), now);
}

// Whatever a screen reader meets on every tab a user can open in this stage has a name of its own.
TEST_P(MainWindowStage, EveryControlAScreenReaderMeetsHasItsOwnName)
{
    reach(GetParam().column);
    for (int tab = 0; tab < tabs().count(); ++tab) {
        if (!tabUsable(*window, tab))
            continue;
        tabs().setCurrentIndex(tab);
        EXPECT_EQ(AccessibleNameFaults(*window).join(QLatin1Char('\n')).toStdString(), "") << "on " << tabs().tabText(tab).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowStage,
    ::testing::Values(Place{"AfterNew", New, Stage::Empty}, Place{"AfterOpen", Open, Stage::Empty},
                      Place{"Editing", Editing, Stage::Editing}, Place{"Prepared", Prepared, Stage::Prepared},
                      Place{"Running", Running, Stage::Running}, Place{"AfterACollision", Collided, Stage::Prepared},
                      Place{"AfterARefusedOK", Refused, Stage::Empty}),
    [](const ::testing::TestParamInfo<Place> &info) { return std::string(info.param.name); });

} // namespace
