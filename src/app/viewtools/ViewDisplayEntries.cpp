#include "app/viewtools/ViewDisplayEntries.h"

#include "app/simulation/SimulationControls.h"
#include "app/state/ProgramState.h"

#include <QAction>
#include <QWidget>

ViewDisplayEntries::ViewDisplayEntries(ProgramState &state, ProgramEvents &events, Entries entries, QWidget &view)
    : QObject(&view)
    , m_state(state)
    , m_view(view)
{
    connect(&entries.names, &QAction::toggled, this, [this](bool on) {
        m_state.MainViewport.ShowNames = on;
        redraw();
    });
    connect(&entries.marksAsDots, &QAction::toggled, this, [this](bool on) {
        m_state.MainViewport.MarksAsDots = on;
        redraw();
    });
    connect(&entries.clearTrails, &QAction::triggered, this, [this] {
        m_state.collection().ClearTrails();
        redraw();
    });
    QAction *clear = &entries.clearTrails;
    connect(&events, &ProgramEvents::stageChanged, this, [clear](Stage stage) { EnableIn(stage, WithSimulation, {clear}); });
}

void ViewDisplayEntries::redraw()
{
    RedrawView(m_state);
    m_view.update();
}
