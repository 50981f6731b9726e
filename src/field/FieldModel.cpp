#include "field/FieldModel.h"

#include <algorithm>

void FieldModel::addBody(const std::string &name, TPointF centre, float bodyMass, float width, float scale, double G)
{
    names.push_back(name);
    x.push_back(centre.X);
    y.push_back(centre.Y);
    mass.push_back(bodyMass);
    gm.push_back(G * bodyMass);
    imageWidth.push_back(width);
    imageScale.push_back(scale);
    maxMass = std::max(maxMass, bodyMass);
}

float MaxMass(const TCelObjCollection &collection)
{
    float largest = 0.0f;
    for (const auto &body : collection.AllCelObj)
        largest = std::max(largest, body.Mass);
    return largest;
}

TPointF FieldAtScreenPoint(const FieldModel &model, TPointF P)
{
    const double mpp = model.metresPerPixel;
    float fx = 0.0f;
    float fy = 0.0f;
    for (size_t i = 0; i < model.size(); ++i) {
        const float dx = P.X - model.x[i];
        const float dy = P.Y - model.y[i];
        const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) * mpp;
        // The factor is narrowed once: the vector sum stays single precision like the points.
        const float k = static_cast<float>(model.gm[i] / (r * r * r) * mpp);
        fx -= dx * k;
        fy -= dy * k;
    }
    return {fx, fy};
}

double PotentialAtScreenPoint(TPointF P, const FieldModel &model)
{
    double V = 0.0;
    for (size_t i = 0; i < model.size(); ++i) {
        const double dx = static_cast<double>(P.X) - model.x[i];
        const double dy = static_cast<double>(P.Y) - model.y[i];
        V -= model.gm[i] / (std::sqrt(dx * dx + dy * dy) * model.metresPerPixel);
    }
    return V;
}

float RelativePotential(const FieldModel &model, float x, float y)
{
    float V = 0.0f;
    for (size_t i = 0; i < model.size(); ++i) {
        const float d = VectorLength(x - model.x[i], y - model.y[i]);
        V -= (model.mass[i] / model.maxMass) / d;
    }
    return V;
}

bool OutsideViewport(const FieldModel &model, TPointF P)
{
    // Written as the negation of "inside" so that a NaN coordinate counts as outside.
    return !(P.X > 0.0f && P.X < model.W && P.Y > 0.0f && P.Y < model.H);
}

float EdgePotential(int body, const FieldModel &model)
{
    return RelativePotential(model, model.x[body] + model.imageWidth[body] / 2, model.y[body]);
}

std::vector<int> DecidingBodies(const FieldModel &model)
{
    std::vector<int> inside;
    for (int i = 0; i < static_cast<int>(model.size()); ++i)
        if (!OutsideViewport(model, {model.x[i], model.y[i]}))
            inside.push_back(i);
    if (inside.empty()) {
        for (int i = 0; i < static_cast<int>(model.size()); ++i)
            inside.push_back(i);
    }
    return inside;
}

float ReferenceMass(const FieldModel &model)
{
    float largest = 0.0f;
    for (const int i : DecidingBodies(model))
        largest = std::max(largest, model.mass[i]);
    return largest;
}

int IndexOfDeepestPotential(const FieldModel &model)
{
    const std::vector<int> deciding = DecidingBodies(model);
    int deepest = deciding.empty() ? 0 : deciding.front();
    float lowest = 0.0f;
    for (const int i : deciding) {
        if (const float V = EdgePotential(i, model); V < lowest) {
            lowest = V;
            deepest = i;
        }
    }
    return deepest;
}

namespace {

int signOf(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }

} // namespace

float FindLevelCrossing(const FieldModel &model, float A, float B, float x, float level)
{
    const auto g = [&](float y) { return RelativePotential(model, x, y) - level; };
    int signA = signOf(g(A));
    if (signA == signOf(g(B)))
        return 0.0f;
    for (int halving = 0; halving < 30; ++halving) {
        const float mid = (A + B) / 2;
        if ((B - A) / 2 < 0.005f)
            return mid;
        const float gMid = g(mid);
        if (gMid == 0.0f)
            return mid;
        if (signOf(gMid) == signA) {
            A = mid;
            signA = signOf(gMid);
        } else {
            B = mid;
        }
    }
    return 0.0f;
}
