#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The program's command line: --help, --version and the simulation file to open at start.
class ProgramCommandLine {
public:
    enum class Request { Start, Help, HelpWithQtOptions, Version, Refused };

    ProgramCommandLine();

    // Reads arguments, the program's name first.
    Request parse(const QStringList &arguments);
    // Prints what a request other than Start asks for (the help and the version on standard output, the
    // refusal on standard error) and returns the program's exit status. Needs a QCoreApplication, whose
    // first argument the help's usage line names. Qt prints the help with its own options itself, and ends
    // the program there.
    int answer(Request request);
    // The files the line names; the window opens the first one when it is an existing file.
    QStringList files() const { return m_parser.positionalArguments(); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QStringList m_arguments;
};

// Answers --help and --version before the window system starts, so that a terminal without a display gets
// them too. Returns the exit status when the line was answered. A line with Qt's own options (-platform,
// -style) is left for the QApplication, which takes them out before the line is read again.
std::optional<int> AnswerWithoutDisplay(int &argc, char **argv);
