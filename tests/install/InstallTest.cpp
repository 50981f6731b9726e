// Installs the build into a temporary prefix, as a packager does, and checks what a desktop user gets.

#include "InstalledPrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

namespace {

// zentavo-cli render of the Sun-Earth-Moon example by cli into png, on white: the star picture is drawn
// at random, the body pictures are the same every time.
Finished render(const QString &cli, const QString &png)
{
    return run(cli, {QStringLiteral("render"), QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx"), QStringLiteral("--ticks"),
                     QStringLiteral("20"), QStringLiteral("--size"), QStringLiteral("400x300"), QStringLiteral("--white"),
                     QStringLiteral("--png"), png});
}

} // namespace

TEST_F(InstalledProgram, FollowsTheLinuxLayout)
{
    for (const char *program : {"bin/zentavo", "bin/zentavo-cli"})
        EXPECT_TRUE(QFileInfo(prefix(program)).isExecutable()) << program;
    // Only the executables in bin: the data lives in share/zentavo.
    EXPECT_EQ(QDir(prefix("bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"zentavo", "zentavo-cli"}));
    for (const char *data : {"Objects/Sun.png", "Objects/Moon.png", "Background/Starfield1L.jpg",
                             "Background/Starfield12L.jpg", "Images/Zentavo.png", "Images/Splash.png",
                             "Activities/Basic/Hint1.html", "Activities/Advanced/Hint2.html", "Help/Help.html",
                             "update.ini", "about.ini"})
        EXPECT_TRUE(QFileInfo(prefix(QStringLiteral("share/zentavo/") + data)).isFile()) << data;
    EXPECT_FALSE(QDir(prefix("share/zentavo/Activities/Basic")).entryList({"*.simx"}).isEmpty());
    EXPECT_FALSE(QDir(prefix("share/zentavo/Activities/Basic")).entryList({"*.html"}).isEmpty());
    for (const QString &file : DesktopFiles())
        EXPECT_TRUE(QFileInfo(prefix(file)).isFile()) << file.toStdString();
}

TEST_F(InstalledProgram, DesktopEntryOpensSimulationFilesWithTheProgram)
{
    // The entry is named by the program's id, which also names its icon.
    const QString id = QStringLiteral(ZENTAVO_APP_ID);
    EXPECT_EQ(QDir(prefix("share/applications")).entryList(QDir::Files), QStringList{id + ".desktop"});
    const QString entry = prefix("share/applications/" + id + ".desktop");
    const Finished validate = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(validate.status, 0) << validate.output.toStdString();
    EXPECT_TRUE(validate.output.isEmpty()) << validate.output.toStdString();
    const QString text = readText(entry);
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=zentavo %f\n")));
    EXPECT_TRUE(text.contains("\nIcon=" + id + "\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("\nMimeType=application/x-zentavo-simx;application/x-zentavo-sim;\n")));
}

TEST_F(InstalledProgram, IconThemeHoldsTheIconInEverySizeDesktopsLookFor)
{
    const QStringList sizes = QDir(prefix("share/icons/hicolor")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(sizes.size(), 9) << sizes.join(' ').toStdString();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage icon(prefix(QStringLiteral("share/icons/hicolor/%1x%1/apps/" ZENTAVO_APP_ID ".png").arg(size)));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        // A round badge: clear corners, an opaque middle.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
}

TEST_F(InstalledProgram, FileTypesCoverSimxAndSim)
{
    // The desktop's own tool compiles the file type into the glob table it reads.
    const Finished update = run(QStringLiteral("update-mime-database"), {prefix("share/mime")});
    ASSERT_EQ(update.status, 0) << update.output.toStdString();
    const QString globs = readText(prefix("share/mime/globs2"));
    EXPECT_TRUE(globs.contains(QStringLiteral(":application/x-zentavo-simx:*.simx")));
    EXPECT_TRUE(globs.contains(QStringLiteral(":application/x-zentavo-sim:*.sim")));
    // A simulation file shows the program's icon in the file manager.
    const QString icons = readText(prefix("share/mime/icons"));
    EXPECT_TRUE(icons.contains(QStringLiteral("application/x-zentavo-simx:" ZENTAVO_APP_ID "\n")));
    EXPECT_TRUE(icons.contains(QStringLiteral("application/x-zentavo-sim:" ZENTAVO_APP_ID "\n")));
}

TEST_F(InstalledProgram, RunnerFindsItsPicturesInTheDataFolder)
{
    QTemporaryDir out;
    ASSERT_TRUE(render(prefix("bin/zentavo-cli"), out.filePath("installed.png")).status == 0);
    ASSERT_TRUE(render(QStringLiteral(ZENTAVO_CLI), out.filePath("build.png")).status == 0);
    // A copy of the runner with no data anywhere near draws plain discs: the pictures make the difference.
    ASSERT_TRUE(QFile::copy(prefix("bin/zentavo-cli"), out.filePath("zentavo-cli")));
    ASSERT_TRUE(render(out.filePath("zentavo-cli"), out.filePath("alone.png")).status == 0);

    const QImage installed(out.filePath("installed.png"));
    ASSERT_FALSE(installed.isNull());
    EXPECT_EQ(installed, QImage(out.filePath("build.png")));
    EXPECT_NE(installed, QImage(out.filePath("alone.png")));
}

TEST_F(InstalledProgram, ProgramCopiesItsActivitiesForTheUser)
{
    // A fresh user: the program's first start copies the installed activities into the user's data folder.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(prefix("bin/zentavo"), {});
    ASSERT_TRUE(program.waitForStarted());

    const QString basic = home.filePath("data/Zentavo 3/Activities/Basic");
    const QStringList expected = QDir(prefix("share/zentavo/Activities/Basic")).entryList(QDir::Files);
    for (int wait = 0; wait < 100 && QDir(basic).entryList(QDir::Files) != expected; ++wait)
        QThread::msleep(100);
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
    program.kill();
    program.waitForFinished();
    EXPECT_EQ(QDir(basic).entryList(QDir::Files), expected);
}
