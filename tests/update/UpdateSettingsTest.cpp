/*
 * Checks how loadUpdateSettings merges a program-wide INI file and a per-user INI file into three
 * update addresses and a timeout in milliseconds. Keys the user file gives replace the program
 * file's keys. A timeout it cannot read keeps the program's value. Missing files leave the
 * addresses empty. The installed file must name all three addresses over https.
 */
#include "app/update/UpdateSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &name, const QByteArray &text)
{
    QFile file(name);
    // An ASSERT in a void helper ends only the helper: a file that cannot be opened is recorded as
    // a failure, and the test still runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(UpdateSettings, TheUsersFileOverridesTheKeysItGives)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("program.ini"));
    const QString user = folder.filePath(QStringLiteral("user.ini"));
    writeFile(program, "[Update]\nVersionNumberURL=https://a.example/v.txt\nVersionInfoURL=https://a.example/i.txt\n"
                       "InstallerURL=https://a.example/setup.deb\nTimeoutSeconds=20\n");
    // The spaces around the address must be trimmed. "soon" is not a number, so the program file's
    // 20 seconds stays: 20 × 1000 gives the expected 20000 ms.
    writeFile(user, "[Update]\nInstallerURL = https://mirror.example/setup.deb \nTimeoutSeconds=soon\n");

    const UpdateSettings settings = loadUpdateSettings(program, user);
    EXPECT_EQ(settings.VersionNumberURL, QUrl(QStringLiteral("https://a.example/v.txt")));
    EXPECT_EQ(settings.VersionInfoURL, QUrl(QStringLiteral("https://a.example/i.txt")));
    EXPECT_EQ(settings.InstallerURL, QUrl(QStringLiteral("https://mirror.example/setup.deb")));
    EXPECT_EQ(settings.timeoutMs, 20000);
}

TEST(UpdateSettings, MissingFilesLeaveNoAddressesAndTheDefaultTimeout)
{
    // A program file that does not exist and an empty user path must give empty addresses and the
    // timeout of a default-constructed UpdateSettings.
    const UpdateSettings settings = loadUpdateSettings(QStringLiteral("/nowhere/update.ini"), QString());
    EXPECT_TRUE(settings.VersionNumberURL.isEmpty());
    EXPECT_TRUE(settings.InstallerURL.isEmpty());
    EXPECT_EQ(settings.timeoutMs, UpdateSettings{}.timeoutMs);
}

TEST(UpdateSettings, TheInstalledFileNamesAllThreeAddressesOverHttps)
{
    // ZENTAVO_UPDATE_INI is a string literal supplied by the build: the path of the update file
    // that is installed.
    const UpdateSettings settings = loadUpdateSettings(QStringLiteral(ZENTAVO_UPDATE_INI), QString());
    for (const QUrl &url : {settings.VersionNumberURL, settings.VersionInfoURL, settings.InstallerURL}) {
        EXPECT_TRUE(url.isValid()) << url.toString().toStdString();
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    }
}

} // namespace
