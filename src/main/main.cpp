#include "app/services/FileDialogService.h"
#include "app/services/MessageBoxSink.h"
#include "app/services/UserFolders.h"
#include "app/window/TForm1.h"
#include "app/window/TSplashForm.h"

#include <QApplication>
#include <QLocale>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentavo"));
    MessageBoxSink messages;
    MessageSink::install(&messages);
    const UserFolders folders;
    folders.ensureActivities(InstalledActivitiesFolder());
    QtFileDialogService fileDialogs;

    const QChar separator = QLocale().decimalPoint().at(0);
    const NumberLocale locale{separator == QLatin1Char(',') ? ',' : '.'};
    std::unique_ptr<TForm1> mainWindow;
    TSplashForm splash([&] {
        mainWindow = std::make_unique<TForm1>(ProgramServices{fileDialogs, folders}, locale,
                                              QApplication::arguments().mid(1));
        messages.setParent(mainWindow.get());
        mainWindow->showMaximized();
    });
    splash.show();
    const int status = application.exec();
    MessageSink::install(nullptr);
    return status;
}
