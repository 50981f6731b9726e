#pragma once

#include "app/simulation/Preparation.h"
#include "app/state/ProgramState.h"
#include "../core/CoreTestSupport.h"
#include "../core/RecordingSink.h"

#include <gtest/gtest.h>

#include <vector>

// The program's state with a message recorder, and the set-ups the tests prepare through OK.
class AppStateTest : public ::testing::Test {
protected:
    AppStateTest() { state.MainViewport.setSize(800.0f, 600.0f); }

    static std::vector<TCelObjData> sunAndEarth()
    {
        using coretest::bodyRow;
        return {bodyRow("Sun", 1.989e30, 696000, {0, 0, 0}), bodyRow("Earth", 5.97e24, 6371, {1.496e8, 0, 0}, {0, 29780, 0})};
    }

    // The menus and drawer as a new simulation leaves them.
    static SetupControls newControls()
    {
        SetupControls controls;
        controls.checks.ShowTime = controls.checks.ShowTrails = controls.checks.TimeFormatSeconds = true;
        controls.checks.ShowCM = true;
        return controls;
    }

    bool prepare(const std::vector<TCelObjData> &bodies, const SetupControls &controls = newControls())
    {
        return ConfirmSetup(state, bodies, controls).ok;
    }

    RecordingSink sink;
    ProgramState state{NumberLocale::point()};
};
