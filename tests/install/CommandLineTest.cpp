// The installed programs' --version and --help, and their manual pages: rendered by man, and naming the
// options --help names.

#include "InstalledPrefix.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// A terminal without any display: Qt's window system would end the program before it reads its line.
QProcessEnvironment terminalWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Forcing the xcb platform while no display is named makes any window-system start-up fail, so
    // the version test passes only when the program answers before that start-up.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The manual page as man shows it, in plain ASCII on lines long enough that no option is broken.
Finished manualPage(const QString &file, const QStringList &flags = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The C locale keeps groff to ASCII hyphens; typographic ones would not match the "--" pattern
    // that options looks for.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("250"));
    // The caller's flags go before -l, which has man format the given file instead of looking a
    // page up by name.
    return run(QStringLiteral("man"), flags + QStringList{QStringLiteral("-l"), file}, environment);
}

// What the first group of pattern matches in text, sorted, each once.
QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured(1));
    // Sorting before removeDuplicates leaves the list sorted, since removeDuplicates keeps each
    // first occurrence; "--help -h --help" gives "--help", "-h", because "-" sorts before letters.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The long and the short options a text names.
QStringList options(const QString &text)
{
    // A long option must begin and end with a lowercase letter, so "--help-all" is taken whole and
    // a bare "--" is not. A short option counts only after the text start, whitespace, ",", "[" or
    // "|" and before whitespace, ",", "]" or "|": "[-v]" counts, the hyphen in "zentavo-cli" does
    // not.
    return matches(text, QStringLiteral("(--[a-z][a-z-]*[a-z]|(?<=^|[\\s,\\[|])-[A-Za-z](?=[\\s,\\]|]))"));
}

struct ProgramPage {
    const char *program;
    const char *page;
};

void PrintTo(const ProgramPage &pair, std::ostream *out) { *out << pair.program; }

const ProgramPage Programs[] = {{"zentavo", "zentavo.1.gz"}, {"zentavo-cli", "zentavo-cli.1.gz"}};

} // namespace

class InstalledCommandLine : public InstalledProgram, public testing::WithParamInterface<ProgramPage> {
protected:
    static QString program() { return prefix(QStringLiteral("bin/") + GetParam().program); }
    static Finished manual(const QStringList &flags = {})
    {
        return manualPage(prefix(QStringLiteral("share/man/man1/") + GetParam().page), flags);
    }
};

TEST_P(InstalledCommandLine, VersionAnswersWithoutADisplay)
{
    const Finished version = run(program(), {QStringLiteral("--version")}, terminalWithoutDisplay());
    EXPECT_EQ(version.status, 0) << version.output.toStdString();
    // The first line must be the program name, a space and the built version; section(..., 0, 0)
    // takes the text before the first newline.
    EXPECT_EQ(version.output.section(QLatin1Char('\n'), 0, 0), QStringLiteral("%1 " ZENTAVO_VERSION).arg(GetParam().program));
    EXPECT_TRUE(version.output.contains(QStringLiteral("GPL-3.0-or-later")));
}

TEST_P(InstalledCommandLine, ManualRendersWithoutWarnings)
{
    const Finished page = manual({QStringLiteral("--warnings")});
    EXPECT_EQ(page.status, 0) << page.output.toStdString();
    // Each heading is matched with a newline on both sides, so only a heading line counts, not the
    // word in running text.
    EXPECT_TRUE(page.output.contains(QStringLiteral("\nNAME\n")));
    EXPECT_TRUE(page.output.contains(QStringLiteral("\nEXIT STATUS\n")));
    // groff's warnings come first, named by the program that gave them.
    EXPECT_FALSE(page.output.contains(QStringLiteral("troff:"))) << page.output.toStdString();
}

TEST_P(InstalledCommandLine, ManualNamesTheOptionsOfTheHelp)
{
    const Finished help = run(program(), {QStringLiteral("--help")}, terminalWithoutDisplay());
    ASSERT_EQ(help.status, 0) << help.output.toStdString();
    const QStringList helpOptions = options(help.output);
    // Without at least --version here, an empty help and an empty page would compare equal and
    // pass.
    EXPECT_TRUE(helpOptions.contains(QStringLiteral("--version")));
    EXPECT_EQ(options(manual().output), helpOptions);
}

// Test names take the program with its hyphens removed, e.g. "zentavocli", since gtest names allow
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, InstalledCommandLine, testing::ValuesIn(Programs),
                         [](const auto &info) { return QString::fromLatin1(info.param.program).remove('-').toStdString(); });

TEST_F(InstalledProgram, RunnerManualNamesTheCommandsOfTheHelp)
{
    const Finished help = run(prefix(QStringLiteral("bin/zentavo-cli")), {QStringLiteral("--help")});
    const QString page = manualPage(prefix(QStringLiteral("share/man/man1/zentavo-cli.1.gz"))).output;
    // The synopsis is the text between the SYNOPSIS and DESCRIPTION headings; without SYNOPSIS,
    // section gives an empty string and no command matches.
    const QString synopsis = page.section(QStringLiteral("\nSYNOPSIS\n"), 1).section(QStringLiteral("\nDESCRIPTION\n"), 0, 0);
    // A command is a lowercase word on a line indented by two spaces and followed by a space: "\n
    // render ..." gives "render".
    const QStringList commands = matches(help.output, QStringLiteral("\n  ([a-z]+) "));
    EXPECT_EQ(commands, (QStringList{"convert", "orbits", "render", "run"}));
    EXPECT_EQ(matches(synopsis, QStringLiteral("zentavo-cli ([a-z]+) ")), commands);
}

TEST_F(InstalledProgram, RunnerManualExamplesWriteIntoTheWorkingFolderOnly)
{
    QTemporaryDir work;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZENTAVO_TEST_DATA_DIR "/SunEarth.sim"), work.filePath(QStringLiteral("old.sim"))));
    const QString page = manualPage(prefix(QStringLiteral("share/man/man1/zentavo-cli.1.gz"))).output;
    // Multiline mode lets ^ match at every line; an example is an indented line starting
    // "zentavo-cli ", and its arguments are captured. Since matches sorts and deduplicates, the
    // examples run in alphabetical order and a repeated line counts once.
    const QStringList examples = matches(page.section(QStringLiteral("\nEXAMPLES\n"), 1), QStringLiteral("(?m)^ +zentavo-cli ([^\n]+)"));
    ASSERT_EQ(examples.size(), 5) << page.toStdString();
    // The installed data folder is the system's: an example that writes beside its simulation file fails there,
    // or, run by root, replaces an activity's picture.
    const auto dataFiles = [&] {
        QStringList files;
        for (QDirIterator it(prefix(QStringLiteral("share/zentavo")), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo file(it.next());
            // The modification time with milliseconds shows a rewritten file as a change even when
            // its name stays the same.
            files.append(file.filePath() + QLatin1Char(' ') + file.lastModified().toString(Qt::ISODateWithMs));
        }
        return files;
    };
    const QStringList before = dataFiles();
    for (const QString &example : examples) {
        // Examples naming the system data folder are pointed at the installed prefix; the
        // arguments are split on spaces, so none of them may contain one.
        const QStringList arguments = QString(example).replace(QStringLiteral("/usr/share/zentavo"), prefix(QStringLiteral("share/zentavo")))
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const Finished finished = run(prefix(QStringLiteral("bin/zentavo-cli")), arguments, QProcessEnvironment::systemEnvironment(), work.path());
        EXPECT_EQ(finished.status, 0) << example.toStdString() << "\n" << finished.output.toStdString();
    }
    EXPECT_EQ(dataFiles(), before);
    // entryList sorts by name; the folder must hold exactly the copied input and the examples'
    // outputs.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"binary.png", "field.png", "month.csv", "new.simx", "old.sim", "planets.csv", "year-graphs.png",
                           "year.png"}));
}

TEST_F(InstalledProgram, ProgramRefusesAnUnknownOption)
{
    // Read once Qt took its own options, which needs a window system.
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt start without a display, so the program gets as far as its
    // own option check.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Finished refused = run(prefix(QStringLiteral("bin/zentavo")), {QStringLiteral("--fullscreen")}, offscreen);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.output.contains(QStringLiteral("'fullscreen'"))) << refused.output.toStdString();
}
