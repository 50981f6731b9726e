#include "core/ViewDescription.h"

#include "core/WriteRoutines.h"

#include <limits>
#include <optional>

namespace {

// The nearest body heavier than body i, if any.
std::optional<size_t> primaryOf(const TCelObjCollection &c, size_t i)
{
    std::optional<size_t> primary;
    double nearest = std::numeric_limits<double>::infinity();
    const TCelObj2D &body = c.AllCelObj[i];
    for (size_t j = 0; j < c.AllCelObj.size(); ++j) {
        const TCelObj2D &other = c.AllCelObj[j];
        if (other.Mass <= body.Mass)
            continue;
        const double distance = body.PosRelToCentralBody.Distance(other.PosRelToCentralBody);
        if (distance < nearest) {
            nearest = distance;
            primary = j;
        }
    }
    return primary;
}

}  // namespace

std::string DescribeView(const TCelObjCollection &c, const std::string &timeText, NumberLocale locale)
{
    const size_t count = c.AllCelObj.size();
    std::string text = "Time: " + timeText + ". " + std::to_string(count) + (count == 1 ? " body." : " bodies.");
    for (size_t i = 0; i < count; ++i) {
        const TCelObj2D &body = c.AllCelObj[i];
        const std::optional<size_t> primary = primaryOf(c, i);
        TMYPoint3D offset = body.PosRelToCentralBody, velocity = c.VelocityInView(i);
        std::string from = "the centre";
        if (primary) {
            offset = offset - c.AllCelObj[*primary].PosRelToCentralBody;
            velocity = velocity - c.VelocityInView(*primary);
            from = c.AllCelObj[*primary].ObjName;
        }
        text += " " + body.ObjName + ": " + FormatNumber(offset.Length() / 1000.0, locale) + " km from " + from +
                ", speed " + FormatNumber(velocity.Length(), locale) + " m/s.";
    }
    return text;
}

std::string StopAnnouncement(const TCelObjCollection &c, int collidedA, int collidedB)
{
    const auto valid = [&](int i) { return i >= 0 && size_t(i) < c.AllCelObj.size(); };
    if (!valid(collidedA) || !valid(collidedB))
        return "Stopped.";
    return c.AllCelObj[size_t(collidedA)].ObjName + " and " + c.AllCelObj[size_t(collidedB)].ObjName +
           " have collided. Stopped.";
}
