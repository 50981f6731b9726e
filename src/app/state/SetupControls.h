#pragma once

#include "core/DataRecords.h"

#include <string>
#include <vector>

// What the menus and the parameters drawer show besides the grid: the check marks of the Show and
// Miscellaneous menus and the drawer's check boxes as switches, and the drawer's other choices. The
// preparation reads it from the window; New and Open give the window the values to show.
struct SetupControls {
    // Menus: ShowTime, ShowTrails, ShowStartPos, ShowIMPos, ShowOrbitProjec, ShowVel, ShowAcc,
    // ShowDistance, ShowEnergy, ShowVelArrow, ShowAccArrow, VarDt, TimeFormatSeconds.
    // Drawer: ShowAxes ("Coordinate System"), ShowCM ("Center of Mass"), ShowGraph, ShowField, ShowStarBKG.
    TCollectionOptions checks;
    bool orbitProjectionEnabled = true;
    bool graphsEnabled = true;
    bool fieldEnabled = true;
    bool centerOfWindow = true;  // "Center of Window"
    bool whiteBackground = false;
    bool secondViewport = false;
    bool turnWithPrimary = false;  // "Turn with the primary" of the second viewport
    std::vector<std::string> centralBodyChoices{UserText("CentralBodyChoice", CenterOfMassChoice)};
    int centralBodyIndex = 0;
    std::string velCMx = "0";  // m/s, as typed
    std::string velCMy = "0";
    std::string velCMz = "0";
    int angleDegrees = 0;            // the camera angle box
    double distanceFraction = 0.6;   // the camera distance box

    friend bool operator==(const SetupControls &, const SetupControls &) = default;
};
