#pragma once

#include "core/NumberLocale.h"
#include "core/OrbitElements.h"
#include "core/TCelObj2D.h"

#include <optional>
#include <string>
#include <vector>

// The words of the Orbit Elements panel; the program passes them translated.
struct OrbitPanelTexts {
    std::string heading = "ORBIT ELEMENTS";
    std::string about = "about";
    std::string semiMajorAxis = "a (km)";
    std::string eccentricity = "e";
    std::string period = "T";
    std::string periapsis = "q (km)";
    std::string apoapsis = "Q (km)";
    std::string inclination = "i (deg)";
    std::string bound = "bound";
    std::string escaping = "escaping";
    std::string energyError = "ENERGY ERROR |E-E0|/|E0|";
    std::string seconds = "s";
    std::string days = "d";
    std::string years = "y";
};

// What the panel shows where an element has no value.
inline constexpr const char *NoValueText = "\u2013";

// The panel's lines: the heading, the column captions, one line per body (its six-character name, the
// primary's, a, e, T, q, Q, i and bound or escaping), each column starting at the same character so that a
// fixed-width font keeps them aligned; last the energy error since preparation. Distances in km through
// FormatNumber; the period in seconds with "Time in Seconds" on, otherwise in days up to two years and in
// years beyond, each value with its unit.
std::vector<std::string> OrbitElementsLines(const std::vector<TCelObj2D> &bodies,
                                            const std::vector<OrbitElements> &elements, bool timeInSeconds,
                                            std::optional<double> energyError, NumberLocale locale,
                                            const OrbitPanelTexts &texts = {});
