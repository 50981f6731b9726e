#include "cli/OrbitsCommand.h"

#include "cli/CliSimulation.h"
#include "cli/CsvCommand.h"
#include "core/DelimitedText.h"
#include "core/OrbitElements.h"
#include "core/RunLoop.h"

#include <memory>

namespace {

std::optional<double> km(std::optional<double> metres)
{
    return metres ? std::optional<double>(*metres / 1000.0) : std::nullopt;
}

// One row per body that has a primary, numbers in full with "." and an empty field where an element has
// no value.
std::string elementsTable(const TCelObjCollection &c)
{
    std::vector<OrbitElements> elements;
    FindOrbitElements(c.AllCelObj, c.G, elements);
    std::string text = DelimitedLine({"body", "primary", "a_km", "e", "period_s", "periapsis_km", "apoapsis_km",
                                      "inclination_deg", "state"},
                                     ',');
    for (size_t i = 0; i < elements.size(); ++i) {
        const OrbitElements &e = elements[i];
        if (e.primary < 0)
            continue;
        text += DelimitedLine({c.AllCelObj[i].ObjName, c.AllCelObj[size_t(e.primary)].ObjName,
                               ExactNumberText(km(e.semiMajorAxis)), ExactNumberText(e.eccentricity),
                               ExactNumberText(e.period), ExactNumberText(km(e.periapsis)),
                               ExactNumberText(km(e.apoapsis)), ExactNumberText(e.inclination),
                               e.bound ? "bound" : "escaping"},
                              ',');
    }
    return text;
}

// Runs the ticks and writes the elements where the run ended: after all of them, or after the tick that
// ended in a collision; none after one whose numbers can no longer be computed.
int elementsAfterTicks(TCelObjCollection &collection, long long ticks, std::ostream &out)
{
    for (long long t = 0; t < ticks; ++t) {
        const TickResult tick = RunTick(collection);
        if (tick.failed() || tick.collided) {
            if (!tick.failed())
                out << elementsTable(collection);
            out.flush();
            return ReportEndOfRun(tick, collection);
        }
    }
    out << elementsTable(collection);
    return CliExit::Ok;
}

} // namespace

int RunOrbitsCommand(const std::vector<std::string> &args)
{
    CsvCommandArguments arguments;
    if (!ParseCsvCommandArguments(args, "orbits", arguments))
        return CliExit::Refused;
    auto simulation = std::make_unique<CliSimulation>();
    if (const int status = LoadAndPrepare(arguments.file, *simulation); status != CliExit::Ok)
        return status;
    return WriteCsvOutput(arguments.csv, [&](std::ostream &out) {
        return elementsAfterTicks(simulation->collection, arguments.ticks, out);
    });
}
