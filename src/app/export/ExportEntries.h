#pragma once

#include "app/state/Stage.h"

class QAction;

// The File menu's "Save as Image...", print and copy entries, by what they capture.
struct ExportActions {
    QAction *saveAsImage, *printSimulation, *copySimulation;
    QAction *printGrid, *copyGrid;
    QAction *printGraphs, *copyGraphs;
    QAction *printField, *copyField;
};

// When those entries may be used. None during a run; the simulation's in the stage Prepared; the grid's once
// the grid holds a set-up (OK or Open); the graphs' and the field's while a simulation stands stopped and
// once their tab has been shown since. New and Open take the grid's, graphs' and field's back; a run takes
// the graphs' back, for the graphs shown before it are out of date once it starts.
class ExportEntries {
public:
    explicit ExportEntries(const ExportActions &actions);

    void applyStage(Stage stage);
    void gridFilled();
    void reset();
    void graphsShown();
    void fieldShown();

private:
    void apply();

    ExportActions m_actions;
    Stage m_stage = Stage::Empty;
    bool m_grid = false;
    bool m_graphs = false;
    bool m_field = false;
};
