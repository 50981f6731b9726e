#include "render/ProgramData.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramData, InstalledCopyReadsShareZentavo)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/zentavo"));
    EXPECT_EQ(ProgramData::folderFor(prefix.filePath("bin")), prefix.filePath("share/zentavo"));
}

TEST(ProgramData, BuildTreeReadsBesideTheExecutable)
{
    QTemporaryDir build;
    ASSERT_TRUE(QDir(build.path()).mkpath("bin/Objects"));
    // A share folder without the program's own folder belongs to something else.
    ASSERT_TRUE(QDir(build.path()).mkpath("share/other"));
    EXPECT_EQ(ProgramData::folderFor(build.filePath("bin")), build.filePath("bin"));
    EXPECT_EQ(ProgramData::folderFor(build.filePath("bin/")), build.filePath("bin"));
}
