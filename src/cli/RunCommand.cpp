#include "cli/RunCommand.h"

#include "cli/CliSimulation.h"
#include "cli/CsvCommand.h"
#include "cli/CsvReadout.h"
#include "core/RunLoop.h"

#include <memory>

namespace {

// Runs the ticks, writing one row after each, and reverses the orbits after tick reverseAt (before the
// first with 0); stops after the row of a tick that ended in a collision, and before the row of one
// whose numbers can no longer be computed.
int runTicks(TCelObjCollection &collection, const CsvCommandArguments &arguments, std::ostream &out)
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
    CsvCommandArguments arguments;
    arguments.ticks = 100;
    if (!ParseCsvCommandArguments(args, "run", arguments))
        return CliExit::Refused;
    auto simulation = std::make_unique<CliSimulation>();
    if (const int status = LoadAndPrepare(arguments.file, *simulation); status != CliExit::Ok)
        return status;
    return WriteCsvOutput(arguments.csv, [&](std::ostream &out) {
        return runTicks(simulation->collection, arguments, out);
    });
}
