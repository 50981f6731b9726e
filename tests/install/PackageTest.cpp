// The Debian package cpack makes from the build: what it holds, what it declares, and lintian's verdict.

#include "InstalledPrefix.h"

#include <QDir>
#include <QRegularExpression>

// Builds the Debian package once per suite with cpack and inspects it with dpkg-deb and lintian.
// package stays empty unless cpack succeeded and made exactly one zentavo_*.deb; SetUp then fails
// each test with cpack's output.
class DebianPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const Finished cpack = run(QStringLiteral(ZENTAVO_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                                   QStringLiteral(ZENTAVO_BUILD_DIR "/CPackConfig.cmake"),
                                                                   QStringLiteral("-B"), folder->path()});
        cpackOutput = cpack.output;
        const QStringList packages = QDir(folder->path()).entryList({QStringLiteral("zentavo_*.deb")});
        if (cpack.status == 0 && packages.size() == 1)
            package = folder->filePath(packages.constFirst());
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override { ASSERT_FALSE(package.isEmpty()) << cpackOutput.toStdString(); }

    static QString field(const QString &name)
    {
        // dpkg-deb --field prints one control field's value; trimmed drops the final newline,
        // while the continuation lines of a multi-line field stay.
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, name}).output.trimmed();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QString package;
    static inline QString cpackOutput;
};

TEST_F(DebianPackage, HoldsTheInstallUnderUsrOwnedByRoot)
{
    const Finished contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package});
    ASSERT_EQ(contents.status, 0) << contents.output.toStdString();
    QStringList paths;
    for (const QString &line : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // simplified collapses the listing's runs of spaces, so the columns are mode, owner/group,
        // size, date, time and path; a symlink line has more columns.
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        EXPECT_EQ(columns.at(1), QStringLiteral("root/root")) << line.toStdString();
        // Column 5 is the path as the archive stores it, e.g. "./usr/bin/zentavo".
        paths.append(columns.at(5));
    }
    for (const QString &path : paths)
        EXPECT_TRUE(path == QStringLiteral("./") || path.startsWith(QStringLiteral("./usr/"))) << path.toStdString();
    for (const QString &file : DesktopFiles())
        EXPECT_TRUE(paths.contains("./usr/" + file)) << file.toStdString();
}

TEST_F(DebianPackage, DeclaresItsMaintainerDescriptionAndLibraries)
{
    EXPECT_EQ(field(QStringLiteral("Package")), QStringLiteral("zentavo"));
    EXPECT_EQ(field(QStringLiteral("Version")), QStringLiteral(ZENTAVO_VERSION));
    // A name, a space, and an address with a single @ in angle brackets.
    EXPECT_TRUE(field(QStringLiteral("Maintainer")).contains(QRegularExpression(QStringLiteral("^[^<]+ <[^@>]+@[^>]+>$"))));
    EXPECT_TRUE(field(QStringLiteral("Description")).startsWith(QStringLiteral("gravitation simulator for students and teachers\n ")));
    // dpkg-shlibdeps's findings, with the versions the build's libraries need.
    const QString depends = field(QStringLiteral("Depends"));
    // Each library must appear with a lower version bound.
    for (const char *library : {"libc6 (>=", "libstdc++6 (>=", "libqt6widgets6 (>=", "libqt6charts6 (>=", "libqt6network6 (>="})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " in " << depends.toStdString();
    // The desktop's packages refresh the menu and the file types by their triggers: no scripts of its own.
    const Finished control = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), package});
    // Any maintainer script's name in the control listing fails the test.
    EXPECT_FALSE(control.output.contains(QRegularExpression(QStringLiteral("\\b(pre|post)(inst|rm)\\b")))) << control.output.toStdString();
}

TEST_F(DebianPackage, LintianFindsNoError)
{
    const Finished lintian = run(QStringLiteral("lintian"), {package});
    EXPECT_EQ(lintian.status, 0) << lintian.output.toStdString();
    // lintian must exit with 0 and print no line beginning "E: ".
    EXPECT_FALSE(lintian.output.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)))
        << lintian.output.toStdString();
}
