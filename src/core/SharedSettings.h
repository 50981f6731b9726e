#pragma once

#include "core/DataRecords.h"

#include <cstdint>
#include <type_traits>

// The twelve settings that the set-up record (TSimulationData), the live collection (TCelObjCollection)
// and a .simx file share by name, with the collection's types: the time step and its constant, the scale,
// G, the arrow correction, the periodic-drawing interval, the second view's switch, central body,
// scale and turning, the origin's place on screen, and the integrator. Whatever copies or compares them between
// records names them here, once.
struct SharedSettings {
    double DeltaT = 0.0;                // s
    double DeltaTConstant = 0.0;        // s per m^1.5
    double ScaleFactor = 0.0;           // m shown across the viewport width
    double G = 0.0;                     // m^3 kg^-1 s^-2
    float ArrowScaleCorrection = 0.0f;
    float InterMedPosInterval = 0.0f;   // s of simulated time between periodic drawings
    bool SecondViewport = false;
    int32_t SecondViewportCentralBody = 0;
    float SecondViewportScale = 0.0f;   // m
    bool SecondViewportTurning = false;  // the second view turns with its central body's primary
    TPointF OrFrac;                     // fractions of the view's width and height
    IntegratorScheme Integrator = IntegratorScheme::Standard;
};

// Calls visit(records.Setting...) for each of the twelve settings, the records' members side by side.
template <typename Visit, typename... Records>
void ForEachSharedSetting(Visit visit, Records &...records)
{
    visit(records.DeltaT...);
    visit(records.DeltaTConstant...);
    visit(records.ScaleFactor...);
    visit(records.G...);
    visit(records.ArrowScaleCorrection...);
    visit(records.InterMedPosInterval...);
    visit(records.SecondViewport...);
    visit(records.SecondViewportCentralBody...);
    visit(records.SecondViewportScale...);
    visit(records.SecondViewportTurning...);
    visit(records.OrFrac...);
    visit(records.Integrator...);
}

// Every shared setting of from into to; a double becomes a float where to keeps one (the record's scale).
template <typename From, typename To>
void CopySharedSettings(const From &from, To &to)
{
    ForEachSharedSetting(
        [](const auto &source, auto &target) { target = static_cast<std::remove_cvref_t<decltype(target)>>(source); },
        from, to);
}

// Into record, each shared setting that changed from before to after: what an edit of the live collection
// left as it was keeps the record's own value, which may be a 0 that asks for the computed default.
template <typename Live, typename Record>
void CopyChangedSettings(const SharedSettings &before, const Live &after, Record &record)
{
    ForEachSharedSetting(
        [](const auto &old, const auto &now, auto &target) {
            if (!(old == now))
                target = static_cast<std::remove_cvref_t<decltype(target)>>(now);
        },
        before, after, record);
}
