#include "app/dialogs/AdvancedOptions.h"

#include "app/dialogs/ShownNumber.h"
#include "app/simulation/SimulationControls.h"
#include "core/DecimalText.h"
#include "core/EnergyError.h"
#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/SharedSettings.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace {

ShownNumber shownInterval(const TCelObjCollection &c, NumberLocale locale)
{
    return {c.InterMedPosInterval, ScientificText(c.InterMedPosInterval, 3, true, locale.decimalSeparator)};
}

ShownNumber shownG(const TCelObjCollection &c, NumberLocale locale)
{
    return {c.G, ScientificText(c.G, 4, true, locale.decimalSeparator)};
}

// A correction as the box shows it: clamped to its range and rounded to its one decimal. Stepping the
// box adds 0.2 in binary, so its value drifts from what it shows (1.0 + 5 x 0.2 is not 2.0).
double boxValue(double correction)
{
    const double clamped = std::clamp(correction, MinArrowScaleCorrection, MaxArrowScaleCorrection);
    return std::round(clamped * 10.0) / 10.0;
}

bool applyInterval(ProgramState &state, const std::string &text)
{
    TCelObjCollection &c = state.collection();
    double seconds = 0.0;
    // The interval is kept in single precision: a larger value would become infinite.
    if (!shownInterval(c, state.locale).read(text, seconds, state.locale) || !FitsSingle(seconds)) {
        InfoErrorDialog(QCoreApplication::translate("AdvancedOptions", IntervalNotANumberMessage).toStdString());
        return false;
    }
    // The run loop takes the time modulo the interval in whole seconds.
    if (!(seconds >= 1.0)) {
        InfoErrorDialog(QCoreApplication::translate("AdvancedOptions", IntervalTooShortMessage).toStdString());
        return false;
    }
    c.InterMedPosInterval = static_cast<float>(seconds);
    return true;
}

bool applyG(ProgramState &state, const std::string &text)
{
    TCelObjCollection &c = state.collection();
    double g = 0.0;
    if (!shownG(c, state.locale).read(text, g, state.locale)) {
        InfoErrorDialog(QCoreApplication::translate("AdvancedOptions", GNotANumberMessage).toStdString());
        return false;
    }
    // The step constant takes the root of G times the mean mass.
    if (!(g > 0.0)) {
        InfoErrorDialog(QCoreApplication::translate("AdvancedOptions", GNotPositiveMessage).toStdString());
        return false;
    }
    // An unchanged G keeps the step constant, which the time-step buttons may have tuned.
    if (g != c.G) {
        const double energyBefore = TotalEnergy(c);
        c.G = g;
        c.FindDeltaTConstant();
        CarryStartEnergy(c, energyBefore);
    }
    return true;
}

void applyArrowScaleCorrection(ProgramState &state, double chosen)
{
    TCelObjCollection &c = state.collection();
    const float previous = c.ArrowScaleCorrection;
    const double shown = boxValue(chosen);
    const float correction = shown == boxValue(previous) ? previous : static_cast<float>(shown);
    if (correction == previous)
        return;
    c.ArrowScaleCorrection = correction;
    if (previous > 0.0f) {
        // The factors already carry the previous correction.
        const float ratio = correction / previous;
        c.AccArrowScaleFactor *= ratio;
        c.VelArrowScaleFactor *= ratio;
        return;
    }
    // A correction of 0 (from a file) left nothing to rescale.
    c.CalcAccelerationArrowScaleFactor();
    c.CalcVelocityArrowScaleFactor();
}

void applyPeriodicPositions(ProgramState &state, const std::vector<bool> &chosen)
{
    auto &bodies = state.collection().AllCelObj;
    for (size_t i = 0; i < bodies.size() && i < chosen.size(); ++i) {
        bodies[i].ShowIMPos = chosen[i];
        // Only ten flags exist; bodies beyond the tenth keep theirs in the collection alone.
        if (i < state.PeriodicPositionFlags.size())
            state.PeriodicPositionFlags[i] = chosen[i];
    }
}

} // namespace

OptionsEdit AdvancedOptionsOutcome::focus() const
{
    if (!gAccepted)
        return OptionsEdit::G;
    return intervalAccepted ? OptionsEdit::None : OptionsEdit::Interval;
}

AdvancedOptionsForm AdvancedOptionsFormFor(const TCelObjCollection &c, bool fieldOptionsEnabled, NumberLocale locale)
{
    AdvancedOptionsForm form;
    for (const auto &body : c.AllCelObj)
        form.periodicPositions.push_back(body.ShowIMPos);
    form.linesFromCM = c.Options.ShowLineFromCM;
    form.interval = shownInterval(c, locale).text;
    form.arrowScaleCorrection = boxValue(c.ArrowScaleCorrection);
    form.g = shownG(c, locale).text;
    form.fieldOptionsEnabled = fieldOptionsEnabled;
    form.fieldLines = fieldOptionsEnabled && c.Options.ShowFieldLines;
    form.equipotentials = fieldOptionsEnabled && c.Options.ShowEquipots;
    form.integrator = c.Integrator;
    return form;
}

AdvancedOptionsOutcome ApplyAdvancedOptions(ProgramState &state, const AdvancedOptionsForm &chosen)
{
    SharedSettings before;
    CopySharedSettings(state.collection(), before);
    AdvancedOptionsOutcome outcome;
    SetOption(state, &TCollectionOptions::ShowLineFromCM, chosen.linesFromCM);
    outcome.intervalAccepted = applyInterval(state, chosen.interval);
    outcome.gAccepted = applyG(state, chosen.g);
    applyArrowScaleCorrection(state, chosen.arrowScaleCorrection);
    applyPeriodicPositions(state, chosen.periodicPositions);
    // Disabled boxes show unchecked; what the set-up holds for a planar run later stays as it was.
    if (chosen.fieldOptionsEnabled) {
        SetOption(state, &TCollectionOptions::ShowFieldLines, chosen.fieldLines);
        SetOption(state, &TCollectionOptions::ShowEquipots, chosen.equipotentials);
    }
    state.collection().Integrator = chosen.integrator;
    // Saving keeps what OK changed; an interval left as shown keeps the record's 0, the computed default.
    CopyChangedSettings(before, state.collection(), state.SimulationData);
    return outcome;
}
