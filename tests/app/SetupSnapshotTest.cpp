/*
 * Compares set-up snapshots to tell the settings a saved file keeps apart from the changes a run
 * or the view makes. The fixture takes a snapshot before preparing, as Open does. It prepares with
 * the variable step on and then has KeepPreparedDefaults copy into the saved snapshot the values
 * the preparation chose itself. After that, running, reversing, resizing and re-applying the
 * options as shown must leave the snapshot equal. Each case of the parameterised suite makes one
 * setting change, either on the state or in the Advanced Options form, and that change alone must
 * make it differ.
 */
#include "AppFixture.h"

#include "app/dialogs/AdvancedOptions.h"
#include "app/dialogs/VelocityEdits.h"
#include "app/files/FileCommands.h"
#include "app/files/SetupSnapshot.h"
#include "app/simulation/RunControl.h"
#include "app/simulation/SimulationControls.h"

#include <functional>

namespace {

// A new set-up with the Sun and the Earth in the grid, its snapshot taken before the preparation as
// Open takes it, then prepared with the variable step on.
class SetupSnapshotTest : public AppStateTest {
protected:
    void prepareFromSnapshot()
    {
        NewSimulation(state);
        saved = now();
        SetupControls controls = newControls();
        controls.checks.VarDt = true;
        ASSERT_TRUE(prepare(sunAndEarth(), controls));
        // After this the values the preparation chose for itself never count as a change.
        KeepPreparedDefaults(saved, now());
    }
    SetupSnapshot now() const { return TakeSetupSnapshot(state, sunAndEarth(), newControls()); }
    // The form holds the options as the dialog would show them, so applying it unchanged should
    // alter no setting.
    AdvancedOptionsForm optionsAsShown() const { return AdvancedOptionsFormFor(state.collection(), true, state.locale); }

    SetupSnapshot saved;
};

TEST_F(SetupSnapshotTest, ThePreparationsOwnChoicesAndARunAreNoChange)
{
    NewSimulation(state);
    saved = now();
    ASSERT_TRUE(prepare(sunAndEarth()));
    // Before reconciling, the snapshots differ only in what the preparation chose.
    EXPECT_NE(saved, now()) << "the camera distance and the periodic positions the preparation chose";
    KeepPreparedDefaults(saved, now());
    EXPECT_EQ(saved, now());

    prepareFromSnapshot();
    // Five ticks, reversed orbits, a new relative velocity, a resize and the options re-applied
    // unchanged all leave the snapshot equal, though the clock has moved on.
    RunControl run(state);
    for (int tick = 0; tick < 5; ++tick)
        run.RunSimulation();
    SetOrbitsReversed(state, true);
    run.RunSimulation();
    SetRelativeVelocity(state.collection(), 1, 0, {0.0, 30000.0, 0.0});
    ResizeView(state, 640.0f, 480.0f);
    ApplyAdvancedOptions(state, optionsAsShown());
    EXPECT_GT(state.collection().Time, 0.0);
    EXPECT_EQ(saved, now());
}

struct SetupChange {
    const char *name;
    std::function<void(ProgramState &, AdvancedOptionsForm &)> change;
};

// Lets gtest print a failing case by its name.
void PrintTo(const SetupChange &change, std::ostream *out) { *out << change.name; }

class SetupSnapshotChangeTest : public SetupSnapshotTest, public ::testing::WithParamInterface<SetupChange> {};

// Every setting the user changes that a saved file keeps.
TEST_P(SetupSnapshotChangeTest, ASettingTheFileKeepsIsAChange)
{
    prepareFromSnapshot();
    AdvancedOptionsForm form = optionsAsShown();
    // The form is applied in every case, so changes made on the state also pass through an
    // unchanged form.
    GetParam().change(state, form);
    ApplyAdvancedOptions(state, form);
    EXPECT_NE(saved, now());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SetupSnapshotChangeTest,
    ::testing::Values(
        SetupChange{"Zoom", [](ProgramState &s, AdvancedOptionsForm &) { ZoomOut(s); }},
        SetupChange{"TimeStep", [](ProgramState &s, AdvancedOptionsForm &) { ChangeDeltaT(s, DeltaTChange::Decrease); }},
        SetupChange{"Pan", [](ProgramState &s, AdvancedOptionsForm &) { Pan(s, PanDirection::Left); }},
        SetupChange{"CameraAngle", [](ProgramState &s, AdvancedOptionsForm &) { SetCameraAngle(s, 30); }},
        SetupChange{"CameraDistance", [](ProgramState &s, AdvancedOptionsForm &) { SetCameraDistance(s, 0.3); }},
        SetupChange{"Switch", [](ProgramState &s, AdvancedOptionsForm &) { SetOption(s, &TCollectionOptions::ShowVel, true); }},
        SetupChange{"Interval", [](ProgramState &, AdvancedOptionsForm &f) { f.interval = "1E5"; }},
        SetupChange{"G", [](ProgramState &, AdvancedOptionsForm &f) { f.g = "7E-11"; }},
        SetupChange{"PeriodicPositions", [](ProgramState &, AdvancedOptionsForm &f) { f.periodicPositions[1] = false; }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
