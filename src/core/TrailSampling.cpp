#include "core/BatchPath.h"
#include "core/TCelObjCollection.h"

#include <cmath>
#include <numbers>

// A trail stores one position per tick, which draws a polygon instead of the path once a body turns far
// within one tick (a long time step, a close orbit). Of the points the integrator noted every few steps,
// a trail also keeps those where the body's path in the view turned since the point kept before, so that
// its corners stay within a few degrees; a body that turns slowly keeps one sample per tick, as before.

namespace {

// Whether the path turned from the direction u (an increment of the path) to the increment e by more
// than the angle whose tangent squared is tan2: |u x e| > tan (u . e), or the two point apart. An
// increment of no length has no direction and never turns.
bool turnedBeyond(const TMYPoint3D &u, const TMYPoint3D &e, double tan2)
{
    const double dot = u.DotProduct(e);
    if (dot <= 0.0)
        return dot < 0.0 || (u.DotProduct(u) > 0.0 && e.DotProduct(e) > 0.0);
    const TMYPoint3D cross{u.Y * e.Z - u.Z * e.Y, u.Z * e.X - u.X * e.Z, u.X * e.Y - u.Y * e.X};
    return cross.DotProduct(cross) > tan2 * dot * dot;
}

const double TurnTan2 = std::pow(std::tan(TCelObjCollection::TrailTurnDegrees * std::numbers::pi / 180), 2);

} // namespace

void TCelObjCollection::TransformPositionsAlongBatch(int32_t CentralBodyNr, const BatchPath &path)
{
    const bool samePath = path.bodies() == AllCelObj.size();
    for (size_t i = 0; i < AllCelObj.size(); ++i)
        AllCelObj[i].TrailSamplesOfTick = samePath ? storeTurns(i, CentralBodyNr, path) : 0;
    storeDisplayPositions(CentralBodyNr);
}

int32_t TCelObjCollection::storeTurns(size_t i, int32_t CentralBodyNr, const BatchPath &path)
{
    TPosArray &trail = AllCelObj[i].PositionStorage;
    if (trail.NrItems == 0)
        return 0;
    // Display position at point p of the batch, as storeDisplayPositions forms the end's.
    const bool turning = turnsWithPrimary(CentralBodyNr);
    const auto at = [&](size_t p) {
        const TMYPoint3D origin = CentralBodyNr == -1 ? CMObj.PosCM : path.position(p, size_t(CentralBodyNr));
        const FrameTurn turn =
            turning ? FrameTurn::along(origin - path.position(p, size_t(FramePrimary))) : FrameTurn();
        return turn(path.position(p, i) - origin) + CMObj.VelCM * (Time - path.timeBeforeEnd(p));
    };
    const FrameTurn endTurn = viewTurn(CentralBodyNr);
    const TMYPoint3D end = endTurn(AllCelObj[i].NewPos - viewOrigin(CentralBodyNr)) + CMObj.VelCM * Time;
    TMYPoint3D previous = trail.Newest(0);
    TMYPoint3D direction;  // of the path where the last kept point lies
    int32_t kept = 0;
    for (size_t p = 0; p <= path.points(); ++p) {
        const TMYPoint3D next = p < path.points() ? at(p) : end;
        const TMYPoint3D increment = next - previous;
        if (direction.DotProduct(direction) == 0.0) {
            direction = increment;
        } else if (turnedBeyond(direction, increment, TurnTan2)) {
            trail.WriteToArray(previous);
            ++kept;
            direction = increment;
        }
        previous = next;
    }
    return kept;
}
