#include "field/FieldTraces.h"

#include "field/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool isFinite(TPointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Brent's cycle detection on a trace's exact points: a trace whose point repeats bit for bit has entered a
// loop it can never leave, since each step depends on the point alone.
class CycleWatch {
public:
    explicit CycleWatch(TPointF start)
        : m_tortoise(start)
    {
    }
    // After each new point; returns the loop's length once the point repeats, else 0.
    int64_t loopLength(TPointF p)
    {
        if (p == m_tortoise)
            return m_length;
        if (++m_length == m_power) {
            m_tortoise = p;
            m_power *= 2;
            m_length = 0;
        }
        return 0;
    }

private:
    TPointF m_tortoise;
    int64_t m_power = 1;
    int64_t m_length = 0;
};

// A stop request is looked at once in this many steps: often enough to end within a millisecond, rarely
// enough to cost nothing.
constexpr int64_t StopCheckInterval = 4096;

bool stopRequested(int64_t step, const std::stop_token &stop)
{
    return step % StopCheckInterval == 0 && stop.stop_requested();
}

// px beyond each edge of the view that traces still follow: a contour seeded within the searched
// stretch of a body in the view (from -H to 2H) always starts inside.
float viewReach(const FieldModel &model) { return std::max(model.W, model.H); }

// A field line climbs the potential, so one that leaves the view by the rules does so long before its
// path is ten times the view's perimeter (at 5 px or more per step).
int64_t fieldLineStepLimit(const FieldModel &model) { return static_cast<int64_t>(10 * 2 * (model.W + model.H) / 5); }

// An equipotential of level V lies where sum m_i / d_i = |V| (relative masses), so within
// R = sum m_i / |V| of some body: inside the bodies' box grown by R, and the trace keeps inside the view's
// reach. Four times the perimeter of the smaller of the two boxes (with the view's as the least) is far
// more than any closing contour's length.
int64_t equipotentialStepLimit(const FieldModel &model, TPointF start)
{
    const double reach = viewReach(model);
    double left = -reach, top = -reach, right = model.W + reach, bottom = model.H + reach;
    double relativeMass = 0.0;
    for (size_t i = 0; i < model.size(); ++i)
        relativeMass += model.mass[i] / model.maxMass;
    const double R = relativeMass / std::fabs(RelativePotential(model, start.X, start.Y));
    if (std::isfinite(R)) {
        double bodiesLeft = 0.0, bodiesTop = 0.0, bodiesRight = model.W, bodiesBottom = model.H;
        for (size_t i = 0; i < model.size(); ++i) {
            bodiesLeft = std::min(bodiesLeft, model.x[i] - R);
            bodiesRight = std::max(bodiesRight, model.x[i] + R);
            bodiesTop = std::min(bodiesTop, model.y[i] - R);
            bodiesBottom = std::max(bodiesBottom, model.y[i] + R);
        }
        left = std::max(left, bodiesLeft);
        right = std::min(right, bodiesRight);
        top = std::max(top, bodiesTop);
        bottom = std::min(bottom, bodiesBottom);
    }
    return static_cast<int64_t>(4 * 2 * ((right - left) + (bottom - top)) / 0.1);
}

// One way round a contour from its start: the corners after the start (every 50th step, and the start
// again when it closed) and how the walk ended.
struct ContourWalk {
    enum class End { Closed, BeyondReach, NotFinite, Stuck };
    std::vector<TPointF> corners;
    int64_t steps = 0;
    End end = End::NotFinite;
};

// turn = +1 steps along the field turned by a right angle, -1 the opposite way.
ContourWalk walkContour(const FieldModel &model, TPointF start, float turn, const std::stop_token &stop)
{
    ContourWalk walk;
    int64_t limit = equipotentialStepLimit(model, start);
    CycleWatch cycle(start);
    TPointF P = start;
    for (int64_t k = 1;; ++k) {
        const TPointF F = FieldAtScreenPoint(model, P);
        const float F1 = VectorLength(F.X, F.Y);
        // The field turned by a right angle: along the contour.
        const float tx = turn * F.Y / F1, ty = -turn * F.X / F1;
        P = {P.X + 0.1f * tx, P.Y + 0.1f * ty};
        if (!isFinite(P))
            return walk;
        walk.steps = k;
        if (k % 50 == 0)
            walk.corners.push_back(P);
        if (k > 100 && VectorLength(P.X - start.X, P.Y - start.Y) < 4.0f) {
            walk.corners.push_back(start);
            walk.end = ContourWalk::End::Closed;
            return walk;
        }
        if (BeyondViewReach(model, P)) {
            walk.end = ContourWalk::End::BeyondReach;
            return walk;
        }
        // A stopped walk counts as stuck: its drawing is thrown away.
        if (k >= limit || stopRequested(k, stop)) {
            walk.end = ContourWalk::End::Stuck;
            return walk;
        }
        // A repeating loop could still pass near the start once the first 100 steps are over: go round it
        // once more before giving up.
        if (const int64_t loop = cycle.loopLength(P); loop > 0)
            limit = std::min(limit, std::max<int64_t>(k, 101) + loop);
    }
}

void addArrowhead(FieldLineTrace &trace, TPointF P, TPointF Q)
{
    // The direction from Q back to P, towards the masses.
    double theta = std::atan(static_cast<double>(P.Y - Q.Y) / (P.X - Q.X));
    if (P.X < Q.X)
        theta += std::numbers::pi;
    const auto barb = [&](double turn) {
        const double a = theta + turn * std::numbers::pi;
        return TPointF{static_cast<float>(P.X + 17 * std::cos(a)), static_cast<float>(P.Y + 17 * std::sin(a))};
    };
    trace.hasArrowhead = true;
    trace.arrowTip = P;
    trace.barb1 = barb(0.825);
    trace.barb2 = barb(1.14);
}

} // namespace

FieldLineTrace TraceFieldLine(const FieldModel &model, TPointF start, std::stop_token stop)
{
    FieldLineTrace trace;
    trace.points.push_back(start);
    TPointF F = FieldAtScreenPoint(model, start);
    const float F0 = VectorLength(F.X, F.Y);
    const int64_t limit = fieldLineStepLimit(model);
    CycleWatch cycle(start);
    TPointF P = start;
    for (int64_t k = 0;; ++k) {
        if (k > 0)
            F = FieldAtScreenPoint(model, P);
        const float Nx = -F.X, Ny = -F.Y;
        const float N = VectorLength(Nx, Ny);
        // Smaller steps where the field has weakened below 5 % of its strength at the start.
        const float s = N >= 0.05f * F0 ? 15.0f : 5.0f;
        const TPointF Q{P.X + Nx * s / N, P.Y + Ny * s / N};
        if (!isFinite(Q))
            break;  // a point of zero field: no direction to go on
        trace.points.push_back(Q);
        if (k == 25)
            addArrowhead(trace, P, Q);
        if (OutsideViewport(model, Q))
            break;
        if (k + 1 >= limit || cycle.loopLength(Q) > 0 || stopRequested(k + 1, stop)) {
            trace.stuck = true;
            break;
        }
        P = Q;
    }
    return trace;
}

EquipotentialTrace TraceEquipotentialLine(const FieldModel &model, TPointF start, std::stop_token stop)
{
    EquipotentialTrace trace;
    const ContourWalk ahead = walkContour(model, start, 1.0f, stop);
    if (ahead.end == ContourWalk::End::BeyondReach) {
        // Far outside the view: what the view can still show of this contour lies behind its start.
        const ContourWalk behind = walkContour(model, start, -1.0f, stop);
        trace.points.assign(behind.corners.rbegin(), behind.corners.rend());
        trace.steps = behind.steps;
        trace.stuck = behind.end == ContourWalk::End::Stuck;
    }
    trace.points.push_back(start);
    trace.points.insert(trace.points.end(), ahead.corners.begin(), ahead.corners.end());
    trace.steps += ahead.steps;
    trace.closed = ahead.end == ContourWalk::End::Closed;
    trace.stuck = trace.stuck || ahead.end == ContourWalk::End::Stuck;
    return trace;
}

bool BeyondViewReach(const FieldModel &model, TPointF P)
{
    const float reach = viewReach(model);
    // Written as the negation of "within" so that a NaN coordinate counts as beyond.
    return !(P.X >= -reach && P.X <= model.W + reach && P.Y >= -reach && P.Y <= model.H + reach);
}

int FieldLineCount(const FieldModel &model, int body)
{
    // In double: 1 % of a single-precision mass must compare exactly as written.
    const double m = model.mass[body];
    const double reference = ReferenceMass(model);
    if (!(m > 0.01 * reference))
        return 0;
    // A body off screen heavier than every one on it gets as many lines as the heaviest there.
    return static_cast<int>(std::clamp(std::nearbyint(50.0 * m / reference), 5.0, 50.0));
}

std::vector<TPointF> FieldLineStarts(const FieldModel &model, int body, int n)
{
    const float centreX = model.x[body], centreY = model.y[body];
    const float rho = model.imageWidth[body] / 2;
    const float step = static_cast<float>(2 * std::numbers::pi / n);
    std::vector<TPointF> starts;
    starts.reserve(n);
    for (int k = 0; k < n; ++k) {
        const float alpha = static_cast<float>(static_cast<double>(step) * k + 0.05);
        starts.push_back({static_cast<float>(centreX + rho * std::cos(static_cast<double>(alpha))),
                          static_cast<float>(centreY + rho * std::sin(static_cast<double>(alpha)))});
    }
    return starts;
}

std::vector<float> EquipotentialLevels(const FieldModel &model)
{
    if (model.size() == 0)
        return {};
    const float V0 = EdgePotential(IndexOfDeepestPotential(model), model);
    std::vector<float> levels;
    for (int m = 1; m <= 19; ++m)
        levels.push_back(V0 + m * std::fabs(V0 / 20));
    return levels;
}

std::vector<TPointF> EquipotentialStartsAtLevel(const FieldModel &model, float level)
{
    std::vector<TPointF> starts;
    const float H = model.H;
    const double reference = ReferenceMass(model);
    for (size_t i = 0; i < model.size(); ++i) {
        if (!(static_cast<double>(model.mass[i]) > 0.02 * reference))
            continue;
        const float Sx = model.x[i], Sy = model.y[i];
        const float rho = model.drawnRadius(i);
        const bool lowerHalf = Sy >= H / 2;
        const float A = lowerHalf ? Sy + rho - 2 : -H;
        const float B = lowerHalf ? 2 * H : Sy - rho + 2;
        const TPointF start{Sx, FindLevelCrossing(model, A, B, Sx, level)};
        if (start.Y != 0.0f && !BeyondViewReach(model, start))
            starts.push_back(start);
    }
    return starts;
}

FieldDrawing TraceGravitationalField(const FieldModel &model, const TCollectionOptions &options,
                                     std::stop_token stop)
{
    std::vector<TPointF> contourStarts;
    if (options.ShowEquipots) {
        for (const float level : EquipotentialLevels(model))
            for (const TPointF start : EquipotentialStartsAtLevel(model, level))
                contourStarts.push_back(start);
    }
    std::vector<TPointF> lineStarts;
    if (options.ShowFieldLines) {
        for (int i = 0; i < static_cast<int>(model.size()); ++i)
            for (const TPointF start : FieldLineStarts(model, i, FieldLineCount(model, i)))
                lineStarts.push_back(start);
    }
    FieldDrawing drawing;
    drawing.equipotentials.resize(contourStarts.size());
    drawing.fieldLines.resize(lineStarts.size());
    const int contours = static_cast<int>(contourStarts.size());
    // The contours come first: they are the long traces, so the shorter lines fill the gaps at the end.
    ParallelFor(contours + static_cast<int>(lineStarts.size()), [&](int job) {
        if (stop.stop_requested())
            return;
        if (job < contours)
            drawing.equipotentials[job] = TraceEquipotentialLine(model, contourStarts[job], stop);
        else
            drawing.fieldLines[job - contours] = TraceFieldLine(model, lineStarts[job - contours], stop);
    });
    return drawing;
}
