#include "core/SetupEdit.h"

#include "core/DecimalText.h"
#include "core/StringRoutines.h"
#include "core/TCelObjCollection.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Text = std::string TCelObjData::*;
// x, y, z, vx, vy, vz
constexpr Text MotionTexts[6] = {&TCelObjData::aPosx,      &TCelObjData::aPosy,      &TCelObjData::aPosz,
                                 &TCelObjData::aVelocityx, &TCelObjData::aVelocityy, &TCelObjData::aVelocityz};

template <typename Motion> auto &component(Motion &motion, int k)
{
    auto &vector = k < 3 ? motion.positionKm : motion.velocity;
    return k % 3 == 0 ? vector.X : k % 3 == 1 ? vector.Y : vector.Z;
}

// Only the bodies after the first may be given relative to the one before.
bool isRelative(const TCelObjData &record, size_t body, int k)
{
    std::string text = record.*MotionTexts[k];
    return body > 0 && RemoveRelativePrefix(text);
}

// A value rounded to a multiple of resolution, with the digits that leaves (whole up to seven integer
// digits); 12 significant digits without a resolution.
std::string valueText(double value, double resolution, NumberLocale locale)
{
    int digits = 12;
    if (resolution > 0.0) {
        value = std::nearbyint(value / resolution) * resolution;
        if (value == 0.0)
            return "0";
        const int integerDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
        digits = std::max(1, std::min(integerDigits - int(std::lround(std::log10(resolution))), 15));
        // Up to seven integer digits read better whole: 400000 rather than 4E5.
        digits = std::max(digits, std::min(integerDigits, 7));
    }
    return GeneralText(value, digits, locale.decimalSeparator);
}

// Writes component k of record `body` as the absolute value `value`.
void writeComponent(std::vector<TCelObjData> &records, const std::vector<BodyMotion> &motion, size_t body, int k,
                    double value, double resolution, NumberLocale locale)
{
    TCelObjData &record = records[body];
    if (isRelative(record, body, k)) {
        record.*MotionTexts[k] = "P+" + valueText(value - component(motion[body - 1], k), resolution, locale);
    } else {
        record.*MotionTexts[k] = valueText(value, resolution, locale);
    }
}

} // namespace

std::vector<BodyMotion> MotionOfRecords(const std::vector<TCelObjData> &records, NumberLocale locale)
{
    std::vector<BodyMotion> motion(records.size());
    for (size_t body = 0; body < records.size(); ++body) {
        for (int k = 0; k < 6; ++k) {
            std::string text = records[body].*MotionTexts[k];
            const bool relative = body > 0 && RemoveRelativePrefix(text);
            double value = 0.0;
            if (!TryTextToFloat(text, value, locale))
                value = 0.0;
            component(motion[body], k) = relative ? value + component(motion[body - 1], k) : value;
        }
    }
    return motion;
}

void SetMotionXY(std::vector<TCelObjData> &records, size_t body, MotionPart part, double x, double y,
                 double resolution, NumberLocale locale)
{
    if (body >= records.size())
        return;
    const std::vector<BodyMotion> motion = MotionOfRecords(records, locale);
    const int first = part == MotionPart::Position ? 0 : 3;
    writeComponent(records, motion, body, first, x, resolution, locale);
    writeComponent(records, motion, body, first + 1, y, resolution, locale);
}

void SetMotionFromCollection(std::vector<TCelObjData> &records, const TCelObjCollection &collection,
                             NumberLocale locale)
{
    const size_t n = std::min(records.size(), collection.AllCelObj.size());
    std::vector<BodyMotion> motion(n);
    for (size_t body = 0; body < n; ++body) {
        const TCelObj2D &b = collection.AllCelObj[body];
        motion[body] = {b.NewPos / 1000.0, b.v};
        for (int k = 0; k < 6; ++k)
            writeComponent(records, motion, body, k, component(motion[body], k), 0.0, locale);
    }
}
