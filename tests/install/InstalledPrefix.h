#pragma once

// The build installed into a temporary prefix, as a packager does, and the helpers the install tests share.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Readable failure messages for Qt's strings and their lists.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

struct Finished {
    int status = -1;
    QString output;  // standard output and error together
};

// Runs program to its end (at most two minutes) in workingFolder (the test's own when empty); status -1 when
// it did not end normally.
Finished run(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
             const QString &workingFolder = QString());

QString readText(const QString &file);

// The paths an install lays out for a desktop user, relative to the prefix; the package holds them under /usr.
QStringList DesktopFiles();

class InstalledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite() { prefixFolder.reset(); }
    void SetUp() override { ASSERT_TRUE(installed) << installOutput.toStdString(); }

    static QString prefix(const QString &relative) { return prefixFolder->path() + QLatin1Char('/') + relative; }

    static inline std::unique_ptr<QTemporaryDir> prefixFolder;
    static inline bool installed = false;
    static inline QString installOutput;
};
