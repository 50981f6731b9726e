#include "core/ViewDescription.h"

#include "core/UserText.h"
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
    std::string text = WithArguments(count == 1 ? UserText("ViewDescription", "Time: %1. %2 body.")
                                                : UserText("ViewDescription", "Time: %1. %2 bodies."),
                                     {timeText, std::to_string(count)});
    for (size_t i = 0; i < count; ++i) {
        const TCelObj2D &body = c.AllCelObj[i];
        const std::optional<size_t> primary = primaryOf(c, i);
        TMYPoint3D offset = body.PosRelToCentralBody, velocity = c.VelocityInView(i);
        std::string from = UserText("ViewDescription", "the centre");
        if (primary) {
            offset = offset - c.AllCelObj[*primary].PosRelToCentralBody;
            velocity = velocity - c.VelocityInView(*primary);
            from = c.AllCelObj[*primary].ObjName;
        }
        text += " " + WithArguments(UserText("ViewDescription", "%1: %2 km from %3, speed %4 m/s."),
                                    {body.ObjName, FormatNumber(offset.Length() / 1000.0, locale), from,
                                     FormatNumber(velocity.Length(), locale)});
    }
    return text;
}

std::string StopAnnouncement(const TCelObjCollection &c, int collidedA, int collidedB)
{
    const auto valid = [&](int i) { return i >= 0 && size_t(i) < c.AllCelObj.size(); };
    if (!valid(collidedA) || !valid(collidedB))
        return UserText("ViewDescription", "Stopped.");
    return WithArguments(UserText("ViewDescription", "%1 and %2 have collided. Stopped."),
                         {c.AllCelObj[size_t(collidedA)].ObjName, c.AllCelObj[size_t(collidedB)].ObjName});
}
