#include "cli/CliSimulation.h"
#include "cli/ConvertCommand.h"
#include "cli/OrbitsCommand.h"
#include "cli/RenderCommand.h"
#include "cli/RunCommand.h"
#include "core/MessageSink.h"
#include "core/Version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char *helpText =
    "Usage: zentavo-cli COMMAND ...\n"
    "Runs Zentavo simulation files without a window.\n"
    "\n"
    "  run FILE [--ticks N] [--reverse-at K] [--csv OUT]\n"
    "      Opens FILE (.simx, or an older .sim), checks its bodies and prepares the simulation as the\n"
    "      OK button does, then runs N timer ticks of 1500 steps each (default 100), honouring the\n"
    "      file's variable time step and integrator. Writes one CSV row per tick to OUT, or to standard\n"
    "      output without --csv: time_s; for every body <name>_speed_mps, <name>_acc_mps2,\n"
    "      <name>_kinetic_J; potential_J, total_J; and distance_<name1>_<name2>_km for bodies 1-2 (and\n"
    "      1-3, 2-3 with exactly three bodies).\n"
    "      Numbers use \".\" and full double precision. A collision ends the run after its tick's row.\n"
    "      --reverse-at K negates every velocity after tick K, as Reverse Orbits does, so the ticks\n"
    "      after it run back: with the file's \"Integrator\" \"Symplectic4\" the row of tick K + j\n"
    "      then matches the row of tick K - j up to rounding, but for time_s, which goes on counting.\n"
    "  orbits FILE [--ticks N] [--csv OUT]\n"
    "      Prepares FILE as run does, runs N ticks (default 0) and writes the orbit elements of every\n"
    "      body that has a primary as CSV to OUT, or to standard output without --csv, one row per body:\n"
    "      body,primary,a_km,e,period_s,periapsis_km,apoapsis_km,inclination_deg,state.\n"
    "      A body's primary is, among the other bodies at least as heavy (of equal masses the earlier\n"
    "      row), the nearest one to which its two-body energy is negative; a body bound to none escapes\n"
    "      from the heaviest of them. The elements are those of the two-body orbit about the primary\n"
    "      with mu = G (m + m_primary): semi-major axis (negative on a hyperbola), eccentricity, period,\n"
    "      periapsis and apoapsis distances, inclination to the xy-plane; state is bound or escaping.\n"
    "      A field is empty where an element has no value (no period or apoapsis while escaping, no\n"
    "      semi-major axis on a parabola, no inclination without angular momentum). Numbers use \".\"\n"
    "      and full double precision. A collision ends the run; the elements are those it left.\n"
    "  convert OLD.sim NEW.simx\n"
    "      Reads a simulation file and writes it in the current .simx format, with a new simulation's\n"
    "      settings where the old file has none. NEW must not name OLD.\n"
    "  render FILE [--ticks N] [--size WxH] [--angle DEG] [--png OUT] [--white] [--field FOUT]\n"
    "              [--graphs GOUT]\n"
    "      Prepares FILE as run does, runs N ticks (default 100) drawing as the program does (trails,\n"
    "      bodies, marks, arrows and axes as the file switches them), and saves the main view of\n"
    "      WxH pixels (default 800x600) with the bodies as a PNG to OUT (default FILE with .png).\n"
    "      DEG sets the camera angle (0 to 90) instead of the file's; --white paints a plain white\n"
    "      background with black axes, without the star picture even when the file shows stars.\n"
    "      --field also saves the gravitational field of the bodies (field lines and equipotentials\n"
    "      as the file switches them) as a PNG to FOUT: the xy-plane seen from straight above, with\n"
    "      the view's centre, zoom and pan, whatever DEG; only for set-ups whose bodies all move in\n"
    "      the xy-plane.\n"
    "      --graphs also saves, as a PNG of WxH pixels to GOUT, the four charts of the run (speed,\n"
    "      distance, acceleration, energy against time) as the Graphs tab shows them after Stop;\n"
    "      for simulations of one to three bodies.\n"
    "  -h, --help\n"
    "      Shows this text.\n"
    "  --version\n"
    "      Shows the version and the licence.\n"
    "\n"
    "Files are read and written with the decimal separator of the user's locale, as the program does.\n"
    "Messages go to standard error. Exit status: 0 done, 1 the run ended in a collision,\n"
    "2 bad arguments or a file that cannot be read, checked, prepared or written, 3 the run stopped\n"
    "because its numbers grew too large to compute.\n";

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::fputs(helpText, stderr);
        return CliExit::Refused;
    }
    const std::string &command = words.front();
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(helpText, stdout);
        return CliExit::Ok;
    }
    if (command == "--version") {
        std::fputs(VersionLines("zentavo-cli").c_str(), stdout);
        return CliExit::Ok;
    }
    if (command == "run")
        return RunRunCommand(rest);
    if (command == "orbits")
        return RunOrbitsCommand(rest);
    if (command == "convert")
        return RunConvertCommand(rest);
    if (command == "render")
        return RunRenderCommand(rest);
    InfoErrorDialog("Unknown command \"" + command + "\". See zentavo-cli --help.");
    return CliExit::Refused;
}
