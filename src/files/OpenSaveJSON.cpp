#include "files/OpenSaveJSON.h"

#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/UserText.h"
#include "core/SharedSettings.h"
#include "files/AtomicFile.h"
#include "files/ColorText.h"
#include "files/FileTextLimits.h"
#include "files/NumberText.h"
#include "files/SimxKeys.h"

#include <nlohmann/json.hpp>

#include <array>

using nlohmann::ordered_json;

namespace {

// Everything a .simx file holds, gathered from a live collection or from a set-up record.
struct SimxContent {
    const std::vector<TCelObjData> *bodies = nullptr;
    std::vector<bool> showInterMedPos;
    TCollectionOptions options;
    std::array<std::string, 3> velCM;
    SharedSettings settings;
};

ordered_json bodyObject(const TCelObjData &d, bool showInterMedPos)
{
    ordered_json body = ordered_json::object();
    for (const auto &text : SimxKeys::BodyTexts)
        body[text.key] = d.*text.field;
    body["Color"] = ColorToText(d.aColor);
    body["CentralBody"] = d.aCentralBody;
    body["ShowInterMedPos"] = showInterMedPos;
    return body;
}

ordered_json addInfoObject(const SimxContent &c, NumberLocale locale)
{
    auto number = [locale](double x) { return FileNumberText(x, locale); };
    // The fields read back as doubles keep every bit; the others read back as singles.
    auto exact = [locale](double x) { return ShortestFileNumberText(x, locale); };
    const SharedSettings &s = c.settings;
    ordered_json info = ordered_json::object();
    info["vCM.X"] = c.velCM[0];
    info["vCM.Y"] = c.velCM[1];
    info["vCM.Z"] = c.velCM[2];
    info["dt"] = exact(s.DeltaT);
    info["dtConst"] = exact(s.DeltaTConstant);
    // Read back into the set-up's single: a computed scale beyond its range is kept as the largest single.
    info["ScaleFactor"] = number(ClampToSingle(s.ScaleFactor));
    info["G"] = exact(s.G);
    info["ArrowScaleCorrection"] = number(s.ArrowScaleCorrection);
    info["InterMedPosInterval"] = number(s.InterMedPosInterval);
    info["SecondViewport"] = s.SecondViewport;
    info["SecondViewportCentralBody"] = std::to_string(s.SecondViewportCentralBody);
    info["SecondViewportScale"] = number(s.SecondViewportScale);
    info["OrFracX"] = number(s.OrFrac.X);
    info["OrFracY"] = number(s.OrFrac.Y);
    if (s.SecondViewportTurning)
        info[SimxKeys::SecondViewportTurning] = true;
    // Only the other integrator is written: a Standard set-up saves exactly the file it always did.
    if (s.Integrator != IntegratorScheme::Standard)
        info[SimxKeys::IntegratorKey] = SimxKeys::IntegratorTexts[static_cast<size_t>(s.Integrator)];
    return info;
}

std::string simxText(const SimxContent &c, const CameraSettings &camera, NumberLocale locale)
{
    ordered_json doc = ordered_json::object();
    doc["CelObjData"] = ordered_json::array();
    for (size_t i = 0; i < c.bodies->size(); ++i)
        doc["CelObjData"].push_back(bodyObject((*c.bodies)[i], c.showInterMedPos[i]));
    ordered_json options = ordered_json::object();
    for (const auto &s : SimxKeys::Options)
        options[s.key] = c.options.*s.field;
    doc["Options"] = ordered_json::array({options});
    doc["AddInfo"] = ordered_json::array({addInfoObject(c, locale)});
    ordered_json cam = ordered_json::object();
    cam["d"] = FileNumberText(camera.d, locale);
    cam["Phi"] = FileNumberText(camera.Phi, locale);
    cam["Theta"] = FileNumberText(camera.Theta, locale);
    doc["Camera"] = ordered_json::array({cam});
    // Texts are UTF-8 already; a stray invalid byte must not make the save fail.
    return doc.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

bool writeSimx(const std::string &fileName, const std::string &text)
{
    const std::string failure = WriteFileAtomically(fileName, text);
    if (failure.empty())
        return true;
    InfoErrorDialog(
        WithArguments(UserText("SimulationFile", "The file %1 could not be saved: %2."), {fileName, failure}));
    return false;
}

} // namespace

std::string SimxText(const TCelObjCollection &Collection, const CameraSettings &Camera, NumberLocale locale)
{
    SimxContent c;
    c.bodies = &Collection.CelObjDataList;
    for (size_t i = 0; i < Collection.CelObjDataList.size(); ++i)
        c.showInterMedPos.push_back(i < Collection.AllCelObj.size() ? Collection.AllCelObj[i].ShowIMPos
                                                                     : Collection.CelObjDataList[i].aShowIntermedPos);
    c.options = Collection.Options;
    const TMYPoint3D &v = Collection.CMObj.VelCM;
    // The drift is typed text that the next preparation reads as doubles.
    c.velCM = {ShortestFileNumberText(v.X, locale), ShortestFileNumberText(v.Y, locale),
               ShortestFileNumberText(v.Z, locale)};
    CopySharedSettings(Collection, c.settings);
    return simxText(c, Camera, locale);
}

bool SaveSimxFile(const std::string &FileName, const TCelObjCollection &Collection, const CameraSettings &Camera,
                  NumberLocale locale)
{
    return writeSimx(FileName, SimxText(Collection, Camera, locale));
}

bool SaveSimxFile(const std::string &FileName, const TSimulationData &SimulationData, const CameraSettings &Camera,
                  NumberLocale locale)
{
    SimxContent c;
    c.bodies = &SimulationData.CelObjDataList;
    for (const auto &d : SimulationData.CelObjDataList)
        c.showInterMedPos.push_back(d.aShowIntermedPos);
    c.options = SimulationData.Options;
    c.velCM = {SimulationData.VelCMx, SimulationData.VelCMy, SimulationData.VelCMz};
    CopySharedSettings(SimulationData, c.settings);
    return writeSimx(FileName, simxText(c, Camera, locale));
}

bool OpenSimxFile(const std::string &FileName, CameraSettings &Camera, TSimulationData &SimulationData,
                  NumberLocale locale)
{
    std::string bytes;
    if (!ReadFilePrefix(FileName, FileLimits::MaxSimxBytes, bytes)) {
        InfoErrorDialog(WithArguments(UserText("SimulationFile", "The file %1 cannot be opened."), {FileName}));
        return false;
    }
    if (bytes.size() > FileLimits::MaxSimxBytes) {
        InfoErrorDialog(
            WithArguments(UserText("SimulationFile", "The file %1 is too large to be a simulation file."), {FileName}));
        return false;
    }
    return ReadSimxText(bytes, FileName, Camera, SimulationData, locale);
}
