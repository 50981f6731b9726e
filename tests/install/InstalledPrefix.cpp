/*
 * Runs outside programs for the install tests and installs the build once per test suite into a
 * temporary prefix. SetUpTestSuite runs cmake --install, keeps its output and records whether it
 * succeeded, so the fixture's SetUp can stop each test with that output when the install failed.
 * prefix then builds paths inside the temporary folder, which TearDownTestSuite deletes.
 */
#include "InstalledPrefix.h"

#include <QFile>

Finished run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             const QString &workingFolder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that fails to start or runs past 120000 ms gives the default Finished: status -1
    // and no output.
    if (!process.waitForFinished(120000))
        return {};
    // A crash also gives -1, so it can never pass as exit status 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString readText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList DesktopFiles()
{
    const QString id = QStringLiteral(ZENTAVO_APP_ID);
    return {"bin/zentavo",
            "bin/zentavo-cli",
            "share/applications/" + id + ".desktop",
            "share/metainfo/" + id + ".metainfo.xml",
            "share/icons/hicolor/16x16/apps/" + id + ".png",
            "share/icons/hicolor/512x512/apps/" + id + ".png",
            "share/mime/packages/zentavo.xml",
            "share/man/man1/zentavo.1.gz",
            "share/man/man1/zentavo-cli.1.gz",
            "share/doc/zentavo/copyright",
            "share/doc/zentavo/changelog.gz",
            "share/zentavo/Screenshots/simulation.png",
            "share/zentavo/Activities/Basic/EarthMoon.simx",
            "share/zentavo/Objects/Sun.png"};
}

void InstalledProgram::SetUpTestSuite()
{
    prefixFolder = std::make_unique<QTemporaryDir>();
    const Finished install = run(QStringLiteral(ZENTAVO_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZENTAVO_BUILD_DIR),
                                                                 QStringLiteral("--prefix"), prefixFolder->path()});
    installOutput = install.output;
    installed = install.status == 0;
}
