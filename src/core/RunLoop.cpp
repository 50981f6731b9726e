#include "core/RunLoop.h"

#include "core/GraphRecording.h"
#include "core/RunQuantities.h"
#include "core/UserText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whether the state after a tick can be shown and stepped on: an overflow anywhere turns into inf and
// NaN that would spread to every body within a step, and no number on screen or in a readout may be one.
bool canGoOn(const TCelObjCollection &c)
{
    if (!(c.DeltaT > 0.0))
        return false;
    const bool finiteState = std::all_of(c.AllCelObj.begin(), c.AllCelObj.end(), [](const TCelObj2D &b) {
        return IsFiniteVector(b.NewPos) && IsFiniteVector(b.v);
    });
    return finiteState && ShownNumbersAreFinite(c);
}

// Round half to even into a 64-bit integer; false when x has no such value (NaN, out of range).
bool roundToInt64(double x, int64_t &out)
{
    const double r = std::nearbyint(x);  // the default rounding mode rounds halves to even
    if (!(r >= -9.2e18 && r <= 9.2e18))
        return false;
    out = static_cast<int64_t>(r);
    return true;
}

} // namespace

TickResult RunTick(TCelObjCollection &c)
{
    const auto steps = c.RunSteps(TCelObjCollection::StepsPerTick);
    TickResult result{steps.stepsDone, steps.collided, steps.collObj1, steps.collObj2, {}};
    if (c.Options.ShowOrbitProjec)
        ++c.OrbitProjecIndicator;
    if (c.Options.VarDt)
        c.FindDeltaTAfterTick();
    if (!canGoOn(c)) {
        result.failure = UserText("RunLoop", "The simulation stopped: its positions and velocities grew too large to "
                                             "compute.\rPlease choose a smaller time interval, or check G, the masses "
                                             "and the distances.");
        return result;
    }
    // The sample belongs to the batch's end, a collision's state included; a state that cannot be shown
    // is not recorded either. The variable step does not enter the sample.
    if (c.Options.ShowGraph)
        SaveAxisData(c);
    c.TransformPositionsAlongBatch(c.CentralCelObj, c.LastBatchPath());
    return result;
}

bool IsPeriodicMoment(const TCelObjCollection &c)
{
    int64_t time = 0, interval = 0;
    if (!roundToInt64(c.Time, time) || !roundToInt64(c.InterMedPosInterval, interval))
        return true;
    if (interval == 0)
        interval = 1;
    const double r = static_cast<double>(time % interval);
    const double window = c.DeltaT * 1505;
    return window > r || std::isnan(window);
}
