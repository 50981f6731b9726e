#include "AccessibleWalk.h"
#include "MainWindowFixture.h"

#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/dialogs/ChangeVelocities.h"
#include "app/dialogs/FormOptions.h"
#include "app/secondvp/SecondViewportControl.h"
#include "app/secondvp/TFormSecondVP.h"
#include "app/smallwindows/FormAbout.h"
#include "app/smallwindows/FormChooseBg.h"
#include "app/smallwindows/UBatteryWarning.h"
#include "app/update/FormWebUpdate.h"
#include "app/update/InstallerFile.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/TSplashForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// Every dialog and small window of the program, made as the program makes it for the example set-up with
// the second viewport on: each control a screen reader meets in it has a name of its own.
TEST_F(MainWindowTest, EveryDialogAndSmallWindowNamesEachOfItsControls)
{
    start();
    dialogs.answers << QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx");
    window->menus().ActionOpen->trigger();
    simulationPage().drawer()->secondViewportBox()->setChecked(true);
    QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(window->state().SimulationPrepared) << sink.only();
    ProgramState &state = window->state();
    PendingInstaller pending;

    const std::vector<std::pair<const char *, std::function<QWidget *()>>> windows = {
        {"Advanced Options", [&] { return new TOptionsForm(state, true, window.get()); }},
        {"Change velocities", [&] { return new TFormChangeVel(state.collection(), state.locale, window.get()); }},
        {"background chooser", [&] { return new TFormBg(state, window.get()); }},
        {"About", [&] { return new TAboutForm(QUrl(QStringLiteral("https://www.zentavo.example/")), window.get()); }},
        {"battery warning", [&] { return new TFormBatteryWarning(tempPath(QStringLiteral("BW")), window.get()); }},
        {"help", [&] { return new THelpForm(1.0f, window.get()); }},
        {"hint", [&] { return new TFormActivityHint(window.get()); }},
        {"update", [&] { return new TFormUpdate(*window, UpdateSettings{}, pending); }},
        {"splash", [&] { return new TSplashForm([] {}); }},
    };
    for (const auto &[name, make] : windows) {
        std::unique_ptr<QWidget> made(make());
        made->show();
        EXPECT_EQ(AccessibleNameFaults(*made).join(QLatin1Char('\n')).toStdString(), "") << name;
    }
    TFormSecondVP *second = window->secondViewport().window();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(AccessibleNameFaults(*second).join(QLatin1Char('\n')).toStdString(), "") << "second viewport";
}

} // namespace
