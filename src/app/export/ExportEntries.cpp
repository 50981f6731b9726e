#include "app/export/ExportEntries.h"

#include "app/window/MainMenus.h"

#include <QAction>

ExportEntries::ExportEntries(MainMenus &menus)
    : m_menus(menus)
{
    apply();
}

void ExportEntries::setSimulationControls(bool enabled)
{
    m_simulation = enabled;
    apply();
}

void ExportEntries::gridFilled()
{
    m_grid = true;
    apply();
}

void ExportEntries::reset()
{
    m_grid = m_graphs = m_field = false;
    apply();
}

void ExportEntries::graphsShown()
{
    m_graphs = true;
    apply();
}

void ExportEntries::fieldShown()
{
    m_field = true;
    apply();
}

void ExportEntries::setRunning(bool running)
{
    m_running = running;
    // The graphs shown before the run are out of date once it starts.
    if (running)
        m_graphs = false;
    apply();
}

void ExportEntries::apply()
{
    const MainMenus &m = m_menus;
    const auto set = [this](bool allowed, std::initializer_list<QAction *> actions) {
        for (QAction *action : actions)
            action->setEnabled(allowed && !m_running);
    };
    set(m_simulation, {m.MnSaveAsImage, m.MnPrintSim, m.MnCopySimulation});
    set(m_grid, {m.MnPrintGrid, m.MnCopyGrid});
    set(m_graphs, {m.MnPrintGraphs, m.MnCopyGraphs});
    set(m_field, {m.MnPrintField, m.MnCopyField});
}
