#include "cli/RunCommand.h"

#include "cli/CliSimulation.h"
#include "cli/CsvReadout.h"
#include "core/MessageSink.h"
#include "core/RunLoop.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

struct RunArguments {
    std::string file;
    long long ticks = 100;
    long long reverseAt = -1;  // the tick after which every velocity is negated; -1: none
    std::string csv;  // empty: standard output
};

bool parseTicks(const std::string &text, long long &ticks)
{
    const auto res = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size() && ticks >= 0;
}

bool parseArguments(const std::vector<std::string> &args, RunArguments &out)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &word = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((word == "--ticks" || word == "--reverse-at") && hasValue) {
            if (!parseTicks(args[++i], word == "--ticks" ? out.ticks : out.reverseAt)) {
                InfoErrorDialog(word + " needs a whole number of ticks, not \"" + args[i] + "\".");
                return false;
            }
        } else if (word == "--csv" && hasValue) {
            out.csv = args[++i];
        } else if (out.file.empty() && !word.starts_with("--")) {
            out.file = word;
        } else {
            InfoErrorDialog("Unexpected argument \"" + word + "\". See zentavo-cli --help.");
            return false;
        }
    }
    if (out.file.empty()) {
        InfoErrorDialog("run needs a simulation file. See zentavo-cli --help.");
        return false;
    }
    return true;
}

// Runs the ticks, writing one row after each, and reverses the orbits after tick reverseAt (before the
// first with 0); stops after the row of a tick that ended in a collision, and before the row of one
// whose numbers can no longer be computed.
int runTicks(TCelObjCollection &collection, const RunArguments &arguments, std::ostream &out)
{
    out << CsvHeader(collection);
    for (long long t = 0; t < arguments.ticks; ++t) {
        if (t == arguments.reverseAt)
            collection.ReverseOrbits();
        const TickResult tick = RunTick(collection);
        if (!tick.failed())
            out << CsvRow(collection);
        if (tick.failed() || tick.collided) {
            out.flush();
            return ReportEndOfRun(tick, collection);
        }
    }
    return CliExit::Ok;
}

} // namespace

int RunRunCommand(const std::vector<std::string> &args)
{
    RunArguments arguments;
    if (!parseArguments(args, arguments))
        return CliExit::Refused;
    auto simulation = std::make_unique<CliSimulation>();
    if (const int status = LoadAndPrepare(arguments.file, *simulation); status != CliExit::Ok)
        return status;

    std::ofstream file;
    if (!arguments.csv.empty()) {
        file.open(arguments.csv, std::ios::binary | std::ios::trunc);
        if (!file) {
            InfoErrorDialog("The file " + arguments.csv + " cannot be written.");
            return CliExit::Refused;
        }
    }
    std::ostream &out = arguments.csv.empty() ? std::cout : file;
    const int status = runTicks(simulation->collection, arguments, out);
    out.flush();
    if (!out) {
        InfoErrorDialog("The readout could not be written completely.");
        return CliExit::Refused;
    }
    return status;
}
