#include "MainWindowFixture.h"

#include "app/secondvp/SecondViewportControl.h"
#include "app/secondvp/TFormSecondVP.h"
#include "app/services/FileDialogService.h"
#include "app/services/MessageBoxSink.h"
#include "app/services/PagePrintService.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "input/ColourDialogService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

const QString kExample = QStringLiteral(ZENTAVO_EXAMPLES_DIR) + QStringLiteral("/SunEarthMoon.simx");

// The example with the always-on-top second window shown, as a user opens one dialog after another.
class ModalDialogsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        start();
        dialogs.answers << kExample;
        window->menus().ActionOpen->trigger();
        simulationPage().drawer()->secondViewportBox()->setChecked(true);
        QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
        ASSERT_NE(window->secondViewport().window(), nullptr);
        ASSERT_TRUE(window->secondViewport().window()->isVisible());
    }

    // The window flags of the modal dialog that open() puts on screen, whether open() waits for the answer
    // (exec) or returns at once; the dialog is closed again. Nothing when no modal dialog appeared.
    static std::optional<Qt::WindowFlags> modalFlags(const std::function<void()> &open)
    {
        std::optional<Qt::WindowFlags> flags;
        const auto inspect = [&flags] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                flags = modal->windowFlags();
                modal->close();
            }
        };
        QObject whileOpening;  // the timer goes with it, should open() return without waiting
        QTimer::singleShot(0, &whileOpening, inspect);
        open();
        if (!flags)
            inspect();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return flags;
    }
};

TEST_F(ModalDialogsTest, EveryModalDialogOpensAboveTheSecondWindow)
{
    MessageBoxSink messages(window.get());
    QtFileDialogService fileDialogs;
    QPrinter printer;
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"message box", [&] { messages.show(MessageSink::Kind::Error, "Gravitational Constant is not a valid number"); }},
        {"file dialog", [&] { fileDialogs.choose(OpenSimDialog, root(), window.get()); }},
        {"print dialog", [&] { PagePrintService::platformDefault().choosePrinter(printer, window.get()); }},
        {"colour dialog", [&] { ColourDialogService::platformDefault().pickColour(Qt::yellow, window.get()); }},
        {"Advanced Options", [&] { window->menus().MnAdvOptions->trigger(); }},
        {"Change velocities", [&] { window->menus().MnChangeVel->trigger(); }},
        {"About", [&] { window->menus().MnAbout->trigger(); }},
        {"Choose background", [&] { window->menus().MnChangeBg->trigger(); }},
    };
    for (const auto &[name, open] : cases) {
        const std::optional<Qt::WindowFlags> flags = modalFlags(open);
        ASSERT_TRUE(flags.has_value()) << name << " opened no modal dialog";
        EXPECT_TRUE(flags->testFlag(Qt::WindowStaysOnTopHint)) << name;
    }
    EXPECT_TRUE(window->secondViewport().window()->isVisible());
}

} // namespace
