#include "files/SimulationFile.h"

#include "core/MessageSink.h"
#include "core/UserText.h"
#include "files/OpenSave.h"
#include "files/OpenSaveJSON.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

bool OpenSimulationFile(const std::string &FileName, TSimulationData &SimulationData, CameraSettings &Camera,
                        NumberLocale locale, ReaderChoice choice)
{
    const std::string extension = std::filesystem::path(FileName).extension().string();
    if (choice == ReaderChoice::SimxUnlessSim) {
        if (lowerCase(extension) == ".sim")
            return OpenSimFile(FileName, SimulationData, Camera, locale);
        return OpenSimxFile(FileName, Camera, SimulationData, locale);
    }
    if (extension == ".simx")
        return OpenSimxFile(FileName, Camera, SimulationData, locale);
    if (extension == ".sim")
        return OpenSimFile(FileName, SimulationData, Camera, locale);
    InfoErrorDialog(UserText("SimulationFile", "Wrong file format."));
    return false;
}
