#include "core/OrbitPreview.h"

#include "core/RunLoop.h"
#include "core/TCelObjCollection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double BoundPeriod(const TCelObjCollection &c, size_t body)
{
    const TCelObj2D &b = c.AllCelObj[body];
    size_t strongest = body;
    double largestPull = 0.0;
    for (size_t j = 0; j < c.AllCelObj.size(); ++j) {
        const double r2 = (c.AllCelObj[j].NewPos - b.NewPos).DotProduct(c.AllCelObj[j].NewPos - b.NewPos);
        const double pull = double(c.AllCelObj[j].Mass) / r2;
        if (j != body && r2 > 0.0 && pull > largestPull) {
            largestPull = pull;
            strongest = j;
        }
    }
    if (strongest == body)
        return 0.0;
    const TCelObj2D &other = c.AllCelObj[strongest];
    const double mu = c.G * (double(b.Mass) + double(other.Mass));  // m^3 s^-2
    const double r = (b.NewPos - other.NewPos).Length();
    const double energy = 0.5 * (b.v - other.v).DotProduct(b.v - other.v) - mu / r;  // J per kg of reduced mass
    if (!(energy < 0.0))
        return 0.0;
    const double a = -mu / (2.0 * energy);
    return 2.0 * std::numbers::pi * std::sqrt(a * a * a / mu);
}

// Milliseconds of one core per tick, measured with the preview benchmark (bench/app): a share for the registers every
// step fills, however few the bodies, and the pairs of bodies.
int PreviewTickBudget(size_t bodies, IntegratorScheme integrator)
{
    const double pairs = double(bodies) * double(bodies > 0 ? bodies - 1 : 0);
    // The fourth-order step evaluates the forces four times: its tick costs four standard ones.
    const double ticksCost = integrator == IntegratorScheme::Symplectic4 ? 4.0 : 1.0;
    const double msPerTick = (0.08 + 0.0038 * pairs) * ticksCost;
    constexpr double BudgetMs = 250.0;
    return std::max(20, int(BudgetMs / msPerTick));
}

int PreviewTicks(const TCelObjCollection &prepared, size_t draggedBody)
{
    const double period = BoundPeriod(prepared, draggedBody);
    const double tickSeconds = TCelObjCollection::StepsPerTick * prepared.DeltaT;
    const double wanted = period > 0.0 ? std::ceil(period / tickSeconds) : double(EscapeTicks);
    return int(std::min<double>(wanted, PreviewTickBudget(prepared.AllCelObj.size(), prepared.Integrator)));
}

namespace {

// The trail samples the tick just stored, oldest first.
void collectSamples(const TCelObjCollection &c, PreviewPaths &preview)
{
    for (size_t i = 0; i < c.AllCelObj.size(); ++i) {
        const TCelObj2D &body = c.AllCelObj[i];
        for (int32_t k = std::min(body.TrailSamplesOfTick, body.PositionStorage.NrItems) - 1; k >= 0; --k)
            preview.paths[i].push_back(body.PositionStorage.Newest(k));
    }
}

} // namespace

PreviewPaths ComputePreview(const PreviewRequest &request, const PreviewControl &control)
{
    PreviewPaths preview;
    TCelObjCollection copy;
    PreparationInput input = request.input;
    input.options.ShowGraph = false;  // no charts to feed
    const PreparationResult prepared = PrepareSimulationQuietly(input, request.setup, copy);
    if (!prepared.ok) {
        preview.refusal = prepared.refusal;
        return preview;
    }
    for (const TCelObj2D &body : copy.AllCelObj) {
        preview.colours.push_back(body.TrailCol);
        preview.paths.push_back({body.PosRelToCentralBody});
    }
    const int ticks = request.draggedBody < copy.AllCelObj.size() ? PreviewTicks(copy, request.draggedBody) : 0;
    int nextProgress = 4;
    for (int tick = 0; tick < ticks; ++tick) {
        if (control.cancelled && control.cancelled->load(std::memory_order_relaxed))
            break;
        if (tick == nextProgress && control.progress) {
            preview.spanSeconds = copy.Time;
            control.progress(preview);
            nextProgress *= 2;
        }
        const TickResult result = RunTick(copy);
        if (result.failed())
            break;
        collectSamples(copy, preview);
        if (result.collided) {
            preview.collided = true;
            break;
        }
    }
    preview.spanSeconds = copy.Time;
    return preview;
}
