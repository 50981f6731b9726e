#pragma once

class MainMenus;

// When the File menu's "Save as Image...", print and copy entries may be used: the simulation's with the
// other simulation controls, the grid's once the grid holds a set-up (OK or Open), the graphs' and the
// field's once their tab has been shown. New and Open take the grid's, graphs' and field's back; a run
// takes the graphs' back and holds all of them until it stops.
class ExportEntries {
public:
    explicit ExportEntries(MainMenus &menus);

    void setSimulationControls(bool enabled);
    void gridFilled();
    void reset();
    void graphsShown();
    void fieldShown();
    void setRunning(bool running);

private:
    void apply();

    MainMenus &m_menus;
    bool m_simulation = false;
    bool m_grid = false;
    bool m_graphs = false;
    bool m_field = false;
    bool m_running = false;
};
