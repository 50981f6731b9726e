#include "app/export/ExportEntries.h"

#include <QAction>

ExportEntries::ExportEntries(const ExportActions &actions)
    : m_actions(actions)
{
    apply();
}

void ExportEntries::applyStage(Stage stage)
{
    m_stage = stage;
    if (stage == Stage::Running)
        m_graphs = false;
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

void ExportEntries::apply()
{
    const ExportActions &a = m_actions;
    const auto set = [this](bool allowed, Stages stages, std::initializer_list<QAction *> actions) {
        EnableIn(m_stage, allowed ? stages : Stages{}, actions);
    };
    set(true, {Stage::Prepared}, {a.saveAsImage, a.printSimulation, a.copySimulation});
    set(m_grid, NotRunning, {a.printGrid, a.copyGrid});
    set(m_graphs, {Stage::Editing, Stage::Prepared}, {a.printGraphs, a.copyGraphs});
    set(m_field, {Stage::Editing, Stage::Prepared}, {a.printField, a.copyField});
}
