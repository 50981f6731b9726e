#include "core/GraphRecording.h"

namespace {

// The capacity a series gets: full when the bodies record it, none otherwise.
int32_t capacityWhen(bool recorded) { return recorded ? GraphSeriesCapacity : 0; }

} // namespace

void CreateAxisData(TCelObjCollection &c)
{
    const size_t n = c.AllCelObj.size();
    c.AxisDataTime.Create(GraphSeriesCapacity);
    c.AxisDataPotEnergy.Create(GraphSeriesCapacity);
    c.AxisDataTotalEnergy.Create(GraphSeriesCapacity);
    c.AxisDataDist12.Create(capacityWhen(n >= 2));
    c.AxisDataDist13.Create(capacityWhen(n == 3));
    c.AxisDataDist23.Create(capacityWhen(n == 3));
    for (TCelObj2D &body : c.AllCelObj) {
        body.AxisDataVel.Create(GraphSeriesCapacity);
        body.AxisDataAcc.Create(GraphSeriesCapacity);
        body.AxisDataEnergy.Create(GraphSeriesCapacity);
    }
}

void SaveAxisData(TCelObjCollection &c)
{
    c.AxisDataTime.AddData(c.Time);
    double kinetic = 0.0;
    for (TCelObj2D &body : c.AllCelObj) {
        const double K = KineticEnergy(body);
        body.AxisDataVel.AddData(ShownLength(body.v));
        body.AxisDataAcc.AddData(ShownLength(body.a));
        body.AxisDataEnergy.AddData(K);
        kinetic += K;
    }
    const double U = PotentialEnergy(c);
    c.AxisDataPotEnergy.AddData(U);
    c.AxisDataTotalEnergy.AddData(U + kinetic);

    const auto &b = c.AllCelObj;
    if (b.size() >= 2)
        c.AxisDataDist12.AddData(ShownDistance(b[0].NewPos, b[1].NewPos) / 1000.0);
    if (b.size() == 3) {
        c.AxisDataDist13.AddData(ShownDistance(b[0].NewPos, b[2].NewPos) / 1000.0);
        c.AxisDataDist23.AddData(ShownDistance(b[1].NewPos, b[2].NewPos) / 1000.0);
    }
}

GraphsCheckBoxState GraphsCheckBoxRule(size_t bodyCount, bool checked)
{
    const bool enabled = bodyCount <= MaxBodiesWithGraphs;
    return {enabled, checked && enabled};
}
