#include "files/OpenSaveJSON.h"

#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/StringRoutines.h"
#include "core/UserText.h"
#include "files/ColorText.h"
#include "files/FileTextLimits.h"
#include "files/JsonLiterals.h"
#include "files/NumberText.h"
#include "files/SimxKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using nlohmann::ordered_json;

namespace {

// What makes a file unreadable, in the user's language; the text completes "The file X is not a valid
// simulation file: ".
class SimxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string quoted(const std::string &text) { return "\"" + ShortenedForMessage(text) + "\""; }

// Reads the members of one object; every conversion failure throws a SimxError naming the member.
class MemberReader {
public:
    MemberReader(const ordered_json &object, NumberLocale locale) : m_object(object), m_locale(locale) {}

    bool has(const char *key) const { return m_object.contains(key); }

    // A member's value as text whatever its JSON type: strings as they are, booleans as written; numbers
    // arrive as strings of their literal text.
    std::string text(const char *key) const
    {
        const auto it = m_object.find(key);
        if (it == m_object.end())
            throw SimxError(WithArguments(UserText("SimulationFile", "the member \"%1\" is missing."), {key}));
        if (it->is_string())
            return it->get<std::string>();
        if (it->is_boolean())
            return it->dump();
        throw SimxError(WithArguments(UserText("SimulationFile", "the member \"%1\" is not a text."), {key}));
    }

    double number(const char *key) const
    {
        const std::string t = text(key);
        try {
            return TextToFloat(AdjustDecimalSeparator(t, m_locale), m_locale);
        } catch (const std::invalid_argument &) {
            throw invalid(key, t, UserTextMark("SimulationFile", "a valid number"));
        }
    }

    float single(const char *key) const
    {
        // Halfway between the largest single and the next power of two: what lies below rounds to a
        // single, as the 15 digits a file holds of the largest one (3.40282346638529E38) do.
        constexpr double roundsToSingle = 0x1.ffffffp127;
        const double value = number(key);
        if (!(std::fabs(value) < roundsToSingle))
            throw invalid(key, text(key), UserTextMark("SimulationFile", "a number of single precision"));
        return ClampToSingle(value);
    }

    bool boolean(const char *key) const
    {
        const std::string t = text(key);
        const std::string lower = lowerCase(t);
        if (lower == "true" || lower == "false")
            return lower == "true";
        try {
            return TextToFloat(AdjustDecimalSeparator(t, m_locale), m_locale) != 0.0;
        } catch (const std::invalid_argument &) {
            throw invalid(key, t, UserTextMark("SimulationFile", "true or false"));
        }
    }

    // The number forms of every other member ("+1", " 1", "1e0"), with the separator the file has.
    int32_t integer(const char *key) const
    {
        const std::string t = text(key);
        double value = 0.0;
        try {
            value = TextToFloat(t, m_locale);
        } catch (const std::invalid_argument &) {
            throw invalid(key, t, UserTextMark("SimulationFile", "a whole number"));
        }
        if (value != std::trunc(value) || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            throw invalid(key, t, UserTextMark("SimulationFile", "a whole number"));
        return static_cast<int32_t>(value);
    }

    // One of texts in any letter case, as its index.
    template <size_t N>
    size_t oneOf(const char *key, const std::array<const char *, N> &texts) const
    {
        const std::string t = text(key);
        for (size_t i = 0; i < N; ++i)
            if (lowerCase(t) == lowerCase(texts[i]))
                return i;
        std::string names;
        for (size_t i = 0; i < N; ++i)
            names += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + texts[i];
        throw invalid(key, t, names.c_str());
    }

    uint32_t color(const char *key) const
    {
        const std::string t = text(key);
        if (const auto value = TextToColor(t))
            return *value;
        throw invalid(key, t, UserTextMark("SimulationFile", "a colour"));
    }

private:
    static std::string lowerCase(std::string t)
    {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return t;
    }

    static SimxError invalid(const char *key, const std::string &t, const char *what)
    {
        return SimxError(WithArguments(UserText("SimulationFile", "the value %1 of \"%2\" is not %3."),
                                       {quoted(t), key, UserText("SimulationFile", what)}));
    }

    const ordered_json &m_object;
    NumberLocale m_locale;
};

const ordered_json &arrayMember(const ordered_json &doc, const char *key)
{
    const auto it = doc.find(key);
    if (it == doc.end())
        throw SimxError(WithArguments(UserText("SimulationFile", "the member \"%1\" is missing."), {key}));
    if (!it->is_array())
        throw SimxError(WithArguments(UserText("SimulationFile", "the member \"%1\" is not an array."), {key}));
    return *it;
}

// The first element of one of the single-object arrays; further elements are ignored.
const ordered_json &firstObject(const ordered_json &doc, const char *key)
{
    const ordered_json &array = arrayMember(doc, key);
    if (array.empty())
        throw SimxError(WithArguments(UserText("SimulationFile", "the array \"%1\" is empty."), {key}));
    if (!array.front().is_object())
        throw SimxError(WithArguments(UserText("SimulationFile", "the first element of \"%1\" is not an object."), {key}));
    return array.front();
}

void readBodies(const ordered_json &doc, TSimulationData &data, NumberLocale locale)
{
    const ordered_json &bodies = arrayMember(doc, "CelObjData");
    if (bodies.size() > FileLimits::MaxBodies)
        throw SimxError(WithArguments(UserText("SimulationFile", "it holds %1 bodies; at most %2 can be opened."),
                                      {std::to_string(bodies.size()), std::to_string(FileLimits::MaxBodies)}));
    for (const auto &element : bodies) {
        if (!element.is_object())
            throw SimxError(UserText("SimulationFile", "an element of \"CelObjData\" is not an object."));
        const MemberReader m(element, locale);
        TCelObjData d;
        for (const auto &field : SimxKeys::BodyTexts) {
            const std::string text = m.text(field.key);
            // Only the number texts take the reader's separator; a name stays as typed.
            d.*field.field = field.field == &TCelObjData::aName ? text : AdjustDecimalSeparator(text, locale);
        }
        d.aColor = m.color("Color");
        d.aCentralBody = m.boolean("CentralBody");
        d.aShowIntermedPos = m.boolean("ShowInterMedPos");
        data.CelObjDataList.push_back(d);
    }
}

void readAddInfo(const MemberReader &m, TSimulationData &data)
{
    // The drift texts reach the edit boxes as the file has them.
    data.VelCMx = m.text("vCM.X");
    data.VelCMy = m.text("vCM.Y");
    data.VelCMz = m.text("vCM.Z");
    data.DeltaT = m.number("dt");
    if (m.has("dtConst"))
        data.DeltaTConstant = m.number("dtConst");
    data.ScaleFactor = m.single("ScaleFactor");
    data.G = m.number("G");
    data.ArrowScaleCorrection = m.single("ArrowScaleCorrection");
    data.InterMedPosInterval = m.single("InterMedPosInterval");
    data.SecondViewport = m.boolean("SecondViewport");
    data.SecondViewportCentralBody = m.integer("SecondViewportCentralBody");
    // An index that names no body would make the second view read past the body list; its centre of mass
    // is what such a file can still show.
    if (data.SecondViewportCentralBody < -1 ||
        data.SecondViewportCentralBody >= static_cast<int64_t>(data.CelObjDataList.size()))
        data.SecondViewportCentralBody = -1;
    data.SecondViewportScale = m.single("SecondViewportScale");
    data.OrFrac.X = m.single("OrFracX");
    data.OrFrac.Y = m.single("OrFracY");
    data.Integrator = m.has(SimxKeys::IntegratorKey)
                          ? static_cast<IntegratorScheme>(m.oneOf(SimxKeys::IntegratorKey, SimxKeys::IntegratorTexts))
                          : IntegratorScheme::Standard;
}

// A member older files lack: without it the second view does not turn. Holding nonsense it is read as
// absent and the file opens all the same, with a note of what was wrong for the user.
void readSecondViewportTurning(const MemberReader &m, TSimulationData &data, std::vector<std::string> &notes)
{
    data.SecondViewportTurning = false;
    if (!m.has(SimxKeys::SecondViewportTurning))
        return;
    try {
        data.SecondViewportTurning = m.boolean(SimxKeys::SecondViewportTurning);
    } catch (const SimxError &e) {
        notes.push_back(
            WithArguments(UserText("SimulationFile", "%1 The second viewport does not turn with the primary."), {e.what()}));
    }
}

// Reads the whole document; what a member older files lack held wrongly is added to notes.
void readDocument(const std::string &bytes, CameraSettings &camera, TSimulationData &data, NumberLocale locale,
                  std::vector<std::string> &notes)
{
    std::string_view text(bytes);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::string prepared;
    if (!QuoteNumberLiterals(text, FileLimits::MaxNesting, prepared))
        throw SimxError(UserText("SimulationFile", "its text nests deeper than any simulation file."));
    const ordered_json doc = ordered_json::parse(prepared, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw SimxError(UserText("SimulationFile", "its text is not a JSON object."));
    readBodies(doc, data, locale);
    const MemberReader options(firstObject(doc, "Options"), locale);
    for (const auto &s : SimxKeys::Options)
        data.Options.*s.field = options.boolean(s.key);
    const MemberReader addInfo(firstObject(doc, "AddInfo"), locale);
    readAddInfo(addInfo, data);
    readSecondViewportTurning(addInfo, data, notes);
    const MemberReader cam(firstObject(doc, "Camera"), locale);
    camera.d = cam.single("d");
    camera.Phi = cam.single("Phi");
    camera.Theta = cam.single("Theta");
}

} // namespace

bool ReadSimxText(const std::string &bytes, const std::string &fileName, CameraSettings &Camera,
                  TSimulationData &SimulationData, NumberLocale locale)
{
    try {
        std::vector<std::string> notes;
        readDocument(bytes, Camera, SimulationData, locale, notes);
        for (const std::string &note : notes)
            InfoWarningDialog(WithArguments(UserText("SimulationFile", "The file %1 opens, but %2"), {fileName, note}));
        return true;
    } catch (const SimxError &e) {
        InfoErrorDialog(
            WithArguments(UserText("SimulationFile", "The file %1 is not a valid simulation file: %2"), {fileName, e.what()}));
    } catch (const std::exception &e) {
        InfoErrorDialog(WithArguments(UserText("SimulationFile", "The file %1 cannot be read: %2"), {fileName, e.what()}));
    }
    return false;
}
