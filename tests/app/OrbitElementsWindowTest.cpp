// The Show menu's "Orbit Elements" panel and the File menu's "Export Data..." and "Copy Data" in the main
// window, as a user reaches them.

#include "MainWindowFixture.h"

#include "app/export/DataExport.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>

namespace {

const QString kExample = QStringLiteral(ZENTAVO_EXAMPLES_DIR) + QStringLiteral("/SunEarthMoon.simx");

class OrbitElementsWindowTest : public MainWindowTest {
protected:
    // Sun, Earth and Moon opened and prepared, the readout showing all it can.
    void openAndPrepare(bool graphs = false)
    {
        start();
        dialogs.answers << kExample;
        window->menus().ActionOpen->trigger();
        MainMenus &m = window->menus();
        for (QAction *entry : {m.MnSpeed, m.MnAcc, m.MnDist, m.MnEnergy})
            if (!entry->isChecked())
                entry->trigger();
        ParametersDrawer &drawer = *simulationPage().drawer();
        drawer.graphsBox()->setChecked(graphs);
        QTest::mouseClick(drawer.okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    }
    ReadoutPlate &panel() { return *simulationPage().orbitElementsPanel(); }
    QStringList panelLines() { return panel().toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(OrbitElementsWindowTest, ThePanelFollowsEveryTickInTheReadoutsLookWithoutCoveringIt)
{
    openAndPrepare();
    EXPECT_FALSE(panel().isVisible());
    window->menus().MnOrbitElements->trigger();
    ASSERT_TRUE(panel().isVisible());
    const OrbitReadout &readout = *simulationPage().readout();
    ASSERT_TRUE(readout.isVisible());
    EXPECT_EQ(panel().font(), readout.font());
    EXPECT_EQ(panel().styleSheet(), readout.styleSheet());
    const QStringList before = panelLines();
    ASSERT_EQ(before.size(), 2 + 3 + 2);
    EXPECT_EQ(before[0], QStringLiteral("ORBIT ELEMENTS"));
    EXPECT_TRUE(before[2].startsWith(QStringLiteral("Sun    \u2013"))) << before[2].toStdString();
    EXPECT_TRUE(before[3].contains(QStringLiteral(" d "))) << "the Earth's period in days";
    EXPECT_TRUE(before[4].startsWith(QStringLiteral("Moon   Earth"))) << before[4].toStdString();

    stepTicks(5);
    const QStringList after = panelLines();
    EXPECT_NE(after[4], before[4]) << "the Sun has moved the Moon's orbit";
    EXPECT_NE(after.back(), before.back()) << "the energy error after a run";

    window->menus().MenuSeconds->trigger();
    EXPECT_EQ(window->menus().MenuSeconds->isChecked(), panelLines()[3].contains(QStringLiteral(" s ")));

    // However large the window, the panel covers neither the readout nor the control panel's corner.
    for (const QSize size : {QSize(1600, 900), QSize(1000, 700), QSize(700, 500)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        EXPECT_FALSE(panel().geometry().intersects(readout.geometry())) << size.width();
        EXPECT_TRUE(simulationPage().rect().contains(panel().geometry())) << size.width();
        EXPECT_GT(panel().y(), simulationPage().panGadget()->geometry().bottom()) << size.width();
    }

    window->menus().MnOrbitElements->trigger();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

TEST_F(OrbitElementsWindowTest, ExportDataSavesTheGraphsSeriesAndCopyDataPutsThemOnTheClipboard)
{
    RecordingClipboard clipboard;
    openAndPrepare(true);
    QAction &exportData = *window->menus().MnExportData;
    QAction &copyData = *window->menus().MnCopyData;
    EXPECT_FALSE(exportData.isEnabled()) << "nothing recorded before the run";
    stepTicks(6);
    ASSERT_TRUE(exportData.isEnabled());
    ASSERT_TRUE(copyData.isEnabled());
    const TCelObjCollection &c = window->state().collection();

    const QString path = tempPath(QStringLiteral("moon.csv"));
    dialogs.answers << path;
    exportData.trigger();
    ASSERT_EQ(dialogs.asked.back().first, QStringLiteral("CSV file (*.csv)"));
    EXPECT_EQ(dialogs.asked.back().second, folders.mySimulationsFolder() + QStringLiteral("/SunEarthMoon.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written.toStdString(), DataExport::SeriesText(c, CsvFormatFor(NumberLocale::point())));
    EXPECT_EQ(written.count('\n'), 1 + c.AxisDataTime.NrItems);

    // A cancelled dialog writes nothing.
    file.remove();
    dialogs.answers << QString();
    exportData.trigger();
    EXPECT_FALSE(QFile::exists(path));

    copyData.trigger();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_EQ(clipboard.texts[0].toStdString(), DataExport::SeriesText(c, TabFormatFor(NumberLocale::point())));
    EXPECT_TRUE(clipboard.texts[0].startsWith(QStringLiteral("Time (s)\t"))) << clipboard.texts[0].left(40).toStdString();

    // A set-up prepared without Graphs has nothing to export, whatever the run before recorded.
    simulationPage().openDrawer();
    simulationPage().drawer()->graphsBox()->setChecked(false);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    EXPECT_FALSE(exportData.isEnabled());
    EXPECT_FALSE(copyData.isEnabled());
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

} // namespace
