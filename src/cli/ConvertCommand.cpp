#include "cli/ConvertCommand.h"

#include "cli/CliSimulation.h"
#include "core/MessageSink.h"
#include "files/OpenSaveJSON.h"
#include "files/SimulationFile.h"

#include <filesystem>

int RunConvertCommand(const std::vector<std::string> &args)
{
    if (args.size() != 2) {
        InfoErrorDialog("convert needs an old file and a new file name. See zentavo-cli --help.");
        return CliExit::Refused;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(args[0], args[1], ec)) {
        InfoErrorDialog("convert would write over its input file " + args[0] +
                        ". Please choose another name for the new file.");
        return CliExit::Refused;
    }
    TSimulationData setup;
    ResetForOpen(setup);
    CameraSettings camera;
    const NumberLocale locale = UserNumberLocale();
    if (!OpenSimulationFile(args[0], setup, camera, locale))
        return CliExit::Refused;
    return SaveSimxFile(args[1], setup, camera, locale) ? CliExit::Ok : CliExit::Refused;
}
