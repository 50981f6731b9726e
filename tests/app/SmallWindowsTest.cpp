/*
 * Tests the program's small windows. It checks the background chooser's layout and the picture the
 * view gets when a star field is chosen, the power-supply reading behind the battery warning and
 * its "don't show again" marker, and the About box with the address it reads from settings.
 * Helpers write files under a temporary folder to stand in for a power-supply tree or a settings
 * file. They copy a viewport picture while holding the drawing lock. Tests that set a theme or
 * install a URL service reset both before they end.
 */
#include "AppFixture.h"
#include "MainWindowFixture.h"

#include "app/services/URLOpen.h"
#include "app/simulation/RunControl.h"
#include "app/smallwindows/AboutSettings.h"
#include "app/smallwindows/ChooserLayout.h"
#include "app/smallwindows/FormAbout.h"
#include "app/smallwindows/FormChooseBg.h"
#include "app/smallwindows/PowerStatus.h"
#include "app/smallwindows/UBatteryWarning.h"
#include "app/themes/ThemeLook.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "render/DrawingScene.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <map>

namespace {

// Turns the temporary folder's path into a QString for the Qt file calls.
QString pathOf(const TempFolder &temp) { return QString::fromStdString(temp.path().string()); }

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are made first, so nested files can be written into an empty folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QImage pictureOf(TViewport2D &viewport)
{
    // Holding the lock keeps a drawing from changing the picture while it is copied, and copy()
    // gives a picture that later drawing cannot alter.
    std::lock_guard<std::mutex> lock(DrawingScene::drawingLock());
    return viewport.picture().copy();
}

// --- The chooser's layout ---

TEST(ChooserLayout, TwelveThumbnailsNumberedDownThreeColumns)
{
    // Thumbnails are 250 by 150, and their top-left corners step 190 down and 290 across: numbers
    // 1–4 fill the first column top to bottom, 5–8 the second and 9–12 the third.
    EXPECT_EQ(ThumbnailRect(1), QRect(40, 40, 250, 150));
    EXPECT_EQ(ThumbnailRect(4), QRect(40, 610, 250, 150));
    EXPECT_EQ(ThumbnailRect(5), QRect(330, 40, 250, 150));
    EXPECT_EQ(ThumbnailRect(9).topLeft(), QPoint(620, 40)) << "the ninth tops the third column";
    EXPECT_EQ(ThumbnailRect(12).topLeft(), QPoint(620, 610));
    // The names do not follow the positions: the first three, for example, run Image3, Image2,
    // Image1.
    const char *names[] = {"Image3", "Image2", "Image1", "Image7", "Image4", "Image5",
                           "Image6", "Image8", "Image9", "Image10", "Image11", "Image12"};
    for (int nr = 1; nr <= BackgroundCount; ++nr)
        EXPECT_EQ(ThumbnailName(nr), QLatin1String(names[nr - 1])) << nr;
}

TEST(ChooserLayout, ThreeQuartersBelowANineHundredPixelView)
{
    const ChooserGeometry small = ChooserGeometryFor(899);
    EXPECT_DOUBLE_EQ(small.scale, 0.75);
    // Below a 900-pixel view everything is scaled by 0.75: the 910 by 820 window becomes 682.5 →
    // 683 by 615.
    EXPECT_EQ(small.windowSize, QSize(683, 615));
    const ChooserGeometry full = ChooserGeometryFor(900);
    EXPECT_DOUBLE_EQ(full.scale, 1.0);
    EXPECT_EQ(full.windowSize, QSize(910, 820));
    // The ninth thumbnail (620, 40, 250, 150) × 0.75 gives (465, 30, 187.5 → 188, 112.5 → 113).
    EXPECT_EQ(ScaledRect(ThumbnailRect(9), 0.75), QRect(465, 30, 188, 113));
}

TEST(ChooserLayout, AThumbnailKeepsASingleStar)
{
    QImage field(1920, 1080, QImage::Format_RGB32);
    field.fill(Qt::black);
    field.setPixel(1000, 500, qRgb(255, 240, 200));
    const QImage thumbnail = StarThumbnail(field, QSize(250, 150));
    ASSERT_EQ(thumbnail.size(), QSize(250, 150));
    // The lone star lands at (1000 × 250 / 1920, 500 × 150 / 1080) = (130, 69) with its full
    // colour, so shrinking keeps a single bright pixel instead of averaging it away.
    EXPECT_EQ(thumbnail.pixel(1000 * 250 / 1920, 500 * 150 / 1080), qRgb(255, 240, 200));
    EXPECT_EQ(thumbnail.pixel(10, 10), qRgb(0, 0, 0));
    // An empty field gives a null thumbnail.
    EXPECT_TRUE(StarThumbnail(QImage(), QSize(250, 150)).isNull());
}

// --- The chooser over a prepared simulation ---

class BackgroundChooserTest : public AppStateTest {
protected:
    void prepareAndRun(bool trails)
    {
        SetupControls controls = newControls();
        // Trails are optional; forty ticks give the trails something to draw when they are on.
        controls.checks.ShowStarBKG = true;
        controls.checks.ShowTrails = trails;
        ASSERT_TRUE(prepare(sunAndEarth(), controls));
        RunControl run(state);
        run.ActionStartStopExecute();
        for (int tick = 0; tick < 40; ++tick)
            run.RunSimulation();
        run.ActionStartStopExecute();
    }
    // The view as a bare star field nr would leave it.
    QImage bareStarField(int nr)
    {
        // A fresh viewport of the same size holding only the background, with no bodies or trails.
        TViewport2D bare(TViewport2D::Kind::Main, state.MainViewport.width(), state.MainViewport.height());
        bare.BackgroundFileNr = nr;
        bare.SetBackground(true);
        return pictureOf(bare);
    }
    TFormBg chooser{state, nullptr};
};

TEST_F(BackgroundChooserTest, TheNinthThumbnailGivesTheViewStarFieldNineWithItsTrails)
{
    prepareAndRun(true);
    // A view height of 899 selects the 0.75 layout.
    chooser.FormShow(QPoint(100, 100), 899);
    QToolButton *ninth = chooser.thumbnails()[8];
    EXPECT_EQ(ninth->objectName(), QStringLiteral("Image9"));
    EXPECT_EQ(ninth->geometry(), QRect(465, 30, 188, 113));
    EXPECT_EQ(chooser.size(), QSize(683, 615));
    QSignalSpy chosen(&chooser, &TFormBg::backgroundChosen);
    chooser.show();
    // A click sets the view's background to 9, emits backgroundChosen(9) once and hides the
    // chooser.
    QTest::mouseClick(ninth, Qt::LeftButton);

    EXPECT_EQ(state.MainViewport.BackgroundFileNr, 9);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 9);
    EXPECT_FALSE(chooser.isVisible());
    const QImage bare = bareStarField(9);
    const QImage shown = pictureOf(state.MainViewport);
    ASSERT_EQ(shown.size(), bare.size());
    // Differing from bare field nine shows that the trails were redrawn; differing from field
    // three shows which field it is.
    EXPECT_NE(shown, bare) << "the trails drawn so far reappear on the new background";
    EXPECT_NE(shown, bareStarField(3)) << "and the background is star field nine";
}

TEST_F(BackgroundChooserTest, WithoutOrbitsOnlyTheStarFieldIsDrawn)
{
    prepareAndRun(false);
    chooser.FormShow(QPoint(100, 100), 900);
    EXPECT_EQ(chooser.size(), QSize(910, 820));
    EXPECT_EQ(chooser.thumbnails()[8]->geometry(), QRect(620, 40, 250, 150));
    // Image3Click takes the field number directly; with no trails the view is exactly the bare
    // star field.
    chooser.Image3Click(5);
    EXPECT_EQ(pictureOf(state.MainViewport), bareStarField(5));
}

TEST_F(MainWindowTest, ChangeBackgroundIsEnabledOnlyWithTheStarBackground)
{
    start();
    typeSunAndEarth();
    SimulationPage &page = this->simulationPage();
    QTest::mouseClick(page.drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    // The entry is disabled with a black background and while the drawer is open.
    EXPECT_FALSE(window->menus().MnChangeBg->isEnabled()) << "black background";

    page.openDrawer();
    EXPECT_FALSE(window->menus().MnChangeBg->isEnabled());
    QRadioButton *stars = nullptr;
    // The Stars choice is found by its text among the drawer's radio buttons.
    for (QRadioButton *radio : page.drawer()->findChildren<QRadioButton *>())
        if (radio->text() == QStringLiteral("Stars"))
            stars = radio;
    ASSERT_NE(stars, nullptr);
    stars->setChecked(true);
    QTest::mouseClick(page.drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    EXPECT_TRUE(window->menus().MnChangeBg->isEnabled());
}

// --- Battery ---

struct Supply {
    // A folder name and the files written into it, one supply per folder under the temporary
    // folder.
    const char *name;
    std::map<std::string, std::string> files;
};
struct PowerCase {
    const char *label;
    std::vector<Supply> supplies;
    // What the folder should read as.
    bool onBattery;
};

class PowerStatusFolders : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerStatusFolders, BatteryOnlyWhenDischargingWithNoSupplyOnline)
{
    TempFolder temp;
    for (const Supply &supply : GetParam().supplies)
        for (const auto &[file, content] : supply.files)
            writeFile(pathOf(temp) + QLatin1Char('/') + QLatin1String(supply.name) + QLatin1Char('/') + QString::fromStdString(file),
                      QByteArray::fromStdString(content + "\n"));
    // A battery counts only when its status is Discharging, its scope is not Device and no mains
    // or USB supply is online.
    EXPECT_EQ(IsRunningOnBatteryIn(pathOf(temp)), GetParam().onBattery);
}

const Supply acOnline{"AC", {{"type", "Mains"}, {"online", "1"}}};
const Supply acOffline{"AC", {{"type", "Mains"}, {"online", "0"}}};
const Supply usbOnline{"ucsi-source-psy-1", {{"type", "USB"}, {"online", "1"}}};
const Supply discharging{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"scope", "System"}}};
const Supply charging{"BAT0", {{"type", "Battery"}, {"status", "Charging"}}};
const Supply unknown{"BAT0", {{"type", "Battery"}, {"status", "Unknown"}}};
const Supply mouseBattery{"hidpp_battery_0", {{"type", "Battery"}, {"status", "Discharging"}, {"scope", "Device"}}};

INSTANTIATE_TEST_SUITE_P(
    PowerStatus, PowerStatusFolders,
    ::testing::Values(PowerCase{"MainsOnline", {acOnline, discharging}, false},
                      PowerCase{"MainsOffline", {acOffline, discharging}, true},
                      PowerCase{"BatteryAlone", {discharging}, true},
                      PowerCase{"UsbChargerOnline", {acOffline, usbOnline, discharging}, false},
                      PowerCase{"Charging", {acOffline, charging}, false},
                      PowerCase{"UnknownStatus", {acOffline, unknown}, false},
                      PowerCase{"OnlyAMouseBattery", {acOffline, mouseBattery}, false},
                      PowerCase{"NoSupplies", {}, false}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(PowerStatus, AMissingFolderIsNotBattery)
{
    // A folder that does not exist reads as mains power.
    EXPECT_FALSE(IsRunningOnBatteryIn(QStringLiteral("/nonexistent/power_supply")));
}

class BatteryWarningTest : public ::testing::Test {
protected:
    BatteryWarningTest()
    {
        // Mains offline and a discharging battery, written without trailing newlines, make the
        // start-up check see battery power.
        for (const Supply &supply : {acOffline, discharging})
            for (const auto &[file, content] : supply.files)
                writeFile(power() + QLatin1Char('/') + QLatin1String(supply.name) + QLatin1Char('/') + QString::fromStdString(file),
                          QByteArray::fromStdString(content));
    }
    // Puts back the default theme the tests change.
    ~BatteryWarningTest() override { SetCurrentTheme(DefaultLookTag); }
    QString power() const { return pathOf(temp) + QStringLiteral("/power"); }
    QString marker() const { return BatteryMarkerPath(pathOf(temp)); }
    TempFolder temp;
};

TEST_F(BatteryWarningTest, DontShowAgainWritesTheMarkerAndTheWarningStaysAwayAfter)
{
    // Theme 3 is current, yet the warning takes the Blend look.
    SetCurrentTheme(3);
    QPointer<TFormBatteryWarning> warning = ShowBatteryWarningAtStart(power(), marker(), nullptr);
    ASSERT_FALSE(warning.isNull());
    EXPECT_TRUE(warning->isVisible());
    EXPECT_FALSE(warning->isModal());
    EXPECT_EQ(warning->Memo1->toPlainText(),
              QStringLiteral("It seems like your computer is running on battery power only.\n"
                             "This may slow down the calculations and graphics in the simulations."));
    EXPECT_EQ(warning->styleSheet(), LoadThemeLook(BlendTag).styleSheet) << "always Blend";

    // Button2 closes and frees the warning and writes "Y" to the marker; with the marker there,
    // the next start shows nothing.
    QTest::mouseClick(warning->Button2, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(warning.isNull()) << "closed and freed";
    QFile file(marker());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Y"));
    EXPECT_EQ(ShowBatteryWarningAtStart(power(), marker(), nullptr), nullptr);
}

TEST_F(BatteryWarningTest, OkOnlyClosesAndMainsPowerShowsNothing)
{
    TFormBatteryWarning *warning = ShowBatteryWarningAtStart(power(), marker(), nullptr);
    ASSERT_NE(warning, nullptr);
    // Button1 closes without writing a marker; with AC then online, no warning appears even
    // without the marker.
    QTest::mouseClick(warning->Button1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(marker()));
    writeFile(power() + QStringLiteral("/AC/online"), "1");
    EXPECT_EQ(ShowBatteryWarningAtStart(power(), marker(), nullptr), nullptr);
}

// --- About ---

class RecordingBrowser : public UrlOpenService {
public:
    // Records each address instead of opening it, and reports success.
    bool open(const QString &url) override
    {
        opened << url;
        return true;
    }
    QStringList opened;
};

TEST(AboutSettings, OnlyAWebAddressIsTaken)
{
    TempFolder temp;
    int file = 0;
    // Only http and https addresses are kept; file, javascript, plain text and empty values give
    // an empty address.
    const std::pair<const char *, const char *> cases[] = {
        {"https://www.zentavo.example/", "https://www.zentavo.example/"},
        {"http://zentavo.example/about", "http://zentavo.example/about"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"not an address", ""},
        {"", ""},
    };
    for (const auto &[value, expected] : cases) {
        // One file each: the settings reader keeps what it read of a file.
        const QString ini = pathOf(temp) + QStringLiteral("/about%1.ini").arg(++file);
        writeFile(ini, QByteArray("[About]\nMakerURL=") + value + "\n");
        EXPECT_EQ(MakerAddressFrom(ini).toString(), QLatin1String(expected)) << value;
    }
    // A missing settings file gives an empty address.
    EXPECT_TRUE(MakerAddressFrom(pathOf(temp) + QStringLiteral("/missing.ini")).isEmpty());
}

TEST(TAboutForm, ShowsNameVersionAndOpensTheMakersAddressInTheBrowser)
{
    RecordingBrowser browser;
    // The recording service receives the address the link click opens; it is removed at the end.
    UrlOpenService::install(&browser);
    SetCurrentTheme(7);
    {
        TAboutForm about(QUrl(QStringLiteral("https://www.zentavo.example/")), nullptr);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Zentavo"));
        EXPECT_EQ(about.Label1->text(), QStringLiteral("Zentavo"));
        EXPECT_EQ(about.Label2->text(), QStringLiteral("ver. 3.11"));
        EXPECT_TRUE(about.Label4->text().contains(QStringLiteral("https://www.zentavo.example/")));
        EXPECT_TRUE(about.Label4->text().contains(ThemeLinkColor(7).name())) << "the theme's link colour";
        EXPECT_FALSE(about.Picture->pixmap().isNull()) << "the program's picture";
        EXPECT_TRUE(about.Button1->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), about.Button1);
        EXPECT_EQ(about.styleSheet(), LoadThemeLook(7).styleSheet) << "takes the theme when created";
        // An empty activated link still opens the address the form was built with, so the form
        // opens its own address rather than the link's.
        emit about.Label4->linkActivated(QString());
        EXPECT_EQ(browser.opened, QStringList{QStringLiteral("https://www.zentavo.example/")});
    }
    SetCurrentTheme(DefaultLookTag);
    UrlOpenService::install(nullptr);
}

} // namespace
