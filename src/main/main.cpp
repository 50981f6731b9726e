#include "app/language/Translations.h"
#include "app/services/MessageBoxSink.h"
#include "app/services/UserFolders.h"
#include "app/window/TForm1.h"
#include "app/window/TSplashForm.h"
#include "core/Version.h"
#include "main/ProgramCommandLine.h"

#include <QApplication>
#include <QLocale>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv))
        return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentavo"));
    QApplication::setApplicationVersion(QLatin1String(VersionText));
    // Wayland's compositors and the desktop's task bar match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTAVO_APP_ID));
    ProgramCommandLine commandLine;
    if (const auto request = commandLine.parse(QApplication::arguments()); request != ProgramCommandLine::Request::Start)
        return commandLine.answer(request);
    // The program's services are installed for the whole process; those not installed here, the file
    // dialogs and the user's folders among them, are the platform's own.
    MessageBoxSink messages;
    MessageSink::install(&messages);
    UserFolders::current().ensureActivities(InstalledActivitiesFolder());
    StartInChosenLanguage(UserFolders::current().userFolder(), application);

    const QChar separator = QLocale().decimalPoint().at(0);
    const NumberLocale locale{separator == QLatin1Char(',') ? ',' : '.'};
    std::unique_ptr<TForm1> mainWindow;
    TSplashForm splash([&] {
        mainWindow = std::make_unique<TForm1>(locale, commandLine.files());
        messages.setParent(mainWindow.get());
        mainWindow->showMaximized();
    });
    splash.show();
    const int status = application.exec();
    MessageSink::install(nullptr);
    return status;
}
