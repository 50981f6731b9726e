#include "main/ProgramCommandLine.h"

#include "core/Version.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int RefusedStatus = 2;

QString tr(const char *text) { return QCoreApplication::translate("ProgramCommandLine", text); }

void print(const QString &text, std::FILE *stream) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

ProgramCommandLine::ProgramCommandLine()
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
{
    m_parser.setApplicationDescription(tr("Zentavo: stars, planets, moons and spacecraft moving under their mutual "
                                          "gravitation."));
    m_parser.addPositionalArgument(QStringLiteral("file"), tr("A simulation file (.simx or .sim) to open at start."),
                                   QStringLiteral("[file]"));
}

ProgramCommandLine::Request ProgramCommandLine::parse(const QStringList &arguments)
{
    m_arguments = arguments;
    if (!m_parser.parse(arguments))
        return Request::Refused;
    if (m_parser.isSet(m_version))
        return Request::Version;
    if (m_parser.isSet(m_help))
        return Request::Help;
    if (m_parser.isSet(QStringLiteral("help-all")))
        return Request::HelpWithQtOptions;
    return Request::Start;
}

int ProgramCommandLine::answer(Request request)
{
    switch (request) {
    case Request::Help:
        print(m_parser.helpText(), stdout);
        return 0;
    case Request::HelpWithQtOptions:
        m_parser.process(m_arguments);
        return 0;
    case Request::Version:
        print(QString::fromStdString(VersionLines("zentavo")), stdout);
        return 0;
    case Request::Refused:
        print(m_parser.errorText() + QLatin1Char('\n') + tr("See zentavo --help.") + QLatin1Char('\n'), stderr);
        return RefusedStatus;
    case Request::Start:
        break;
    }
    return 0;
}

std::optional<int> AnswerWithoutDisplay(int &argc, char **argv)
{
    const QCoreApplication terminal(argc, argv);
    ProgramCommandLine commandLine;
    const ProgramCommandLine::Request request = commandLine.parse(QCoreApplication::arguments());
    if (request == ProgramCommandLine::Request::Help || request == ProgramCommandLine::Request::Version)
        return commandLine.answer(request);
    return std::nullopt;
}
