#pragma once

#include "app/state/ProgramState.h"

#include <QtGlobal>

#include <string>
#include <vector>

// What the "Advanced Options" dialog shows and what OK does with it, over plain data: the dialog only
// copies its controls into an AdvancedOptionsForm and back.

inline constexpr const char *IntervalNotANumberMessage = QT_TRANSLATE_NOOP("AdvancedOptions", "Time between drawings is not a valid number.");
inline constexpr const char *IntervalTooShortMessage = QT_TRANSLATE_NOOP("AdvancedOptions", "Time between drawings must be at least 1 s.");
inline constexpr const char *GravitationalConstantHeader = QT_TRANSLATE_NOOP("AdvancedOptions", "Gravitational Constant");
inline constexpr const char *GNotANumberMessage = QT_TRANSLATE_NOOP("AdvancedOptions", "Gravitational Constant is not a valid number");
inline constexpr const char *GNotPositiveMessage = QT_TRANSLATE_NOOP("AdvancedOptions", "Gravitational Constant must be greater than zero.");

// The scale-correction box: 0.2 to 3.0 in steps of 0.2, one decimal.
inline constexpr double MinArrowScaleCorrection = 0.2;
inline constexpr double MaxArrowScaleCorrection = 3.0;
inline constexpr double ArrowScaleCorrectionStep = 0.2;

struct AdvancedOptionsForm {
    std::vector<bool> periodicPositions;  // one per body, in collection order
    bool linesFromCM = false;             // "Connecting Lines"
    std::string interval;                 // s of simulated time, as "#.###E-" (8.64E4)
    double arrowScaleCorrection = 1.0;    // as the box shows it
    std::string g;                        // m^3 kg^-1 s^-2, as "#.####E-" (6.67E-11)
    bool fieldOptionsEnabled = true;      // the main window's "Field" box is enabled
    bool fieldLines = false;
    bool equipotentials = false;
    IntegratorScheme integrator = IntegratorScheme::Standard;
};

// The dialog's content for the live collection. With the field options disabled their boxes show
// unchecked.
AdvancedOptionsForm AdvancedOptionsFormFor(const TCelObjCollection &collection, bool fieldOptionsEnabled,
                                           NumberLocale locale);

enum class OptionsEdit { None, Interval, G };

struct AdvancedOptionsOutcome {
    bool intervalAccepted = true;
    bool gAccepted = true;

    bool closes() const { return intervalAccepted && gAccepted; }
    // The edit that keeps the focus: the last one refused.
    OptionsEdit focus() const;
};

// OK: every setting in this order, each into the live collection and the set-up record, whatever an
// earlier one met: the connecting lines; the interval (refused, with its message, unless a number of at
// least 1 s); G (refused unless a number above 0; a new G recomputes the constant time step); the arrow
// correction (both arrow factors follow it, so each arrow carries it once); the bodies' periodic
// positions and the first ten PeriodicPositionFlags; the field switches, unless disabled; the integrator,
// which the next tick runs. A value whose text the user left as shown keeps its exact old value; an
// interval left so stays out of the set-up record, whose 0 asks for the computed default.
AdvancedOptionsOutcome ApplyAdvancedOptions(ProgramState &state, const AdvancedOptionsForm &chosen);
