#pragma once

#include <initializer_list>

class ProgramState;

// Where the user stands on the road from a set-up to a run. Every part of the main window decides what its
// own entries and controls offer from the stage (and from facts that stay put within a stage: the prepared
// switches, whether a tab has been shown), and applies its rule whenever the stage is announced; no two
// parts rule the same control, so none undoes what another has done.
enum class Stage {
    Empty,     // no simulation prepared: after New or Open, or after an OK that refused the set-up
    Editing,   // a prepared simulation under the open parameters drawer
    Prepared,  // a prepared simulation, stopped, the drawer closed
    Running,
};

// The stage of the state, with the parameters drawer open or not; the one place that decides it.
Stage StageOf(const ProgramState &state, bool drawerOpen);

// The stages in which something is offered.
class Stages {
public:
    constexpr Stages() = default;
    constexpr Stages(std::initializer_list<Stage> stages)
    {
        for (Stage stage : stages)
            m_bits |= 1u << unsigned(stage);
    }
    constexpr bool contains(Stage stage) const { return m_bits & (1u << unsigned(stage)); }

private:
    unsigned m_bits = 0;
};

// The stages with a simulation to act on: its controls work.
inline constexpr Stages WithSimulation{Stage::Prepared, Stage::Running};
// The stages in which a simulation exists, under the drawer or not: what shows it is on screen.
inline constexpr Stages SimulationExists{Stage::Editing, Stage::Prepared, Stage::Running};
// Every stage but a run: what would disturb a run waits until it stops.
inline constexpr Stages NotRunning{Stage::Empty, Stage::Editing, Stage::Prepared};

// Enables each of controls (actions or widgets) in the stages given, disables it in the others.
template <typename Control>
void EnableIn(Stage stage, Stages usable, std::initializer_list<Control *> controls)
{
    for (Control *control : controls)
        control->setEnabled(usable.contains(stage));
}
