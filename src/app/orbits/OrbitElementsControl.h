#pragma once

#include "app/state/ProgramEvents.h"
#include "core/OrbitElements.h"
#include "core/OrbitElementsPanel.h"

#include <QObject>

#include <vector>

class ReadoutPlate;
class ProgramState;
class QAction;
class RunControl;

// The Show menu's "Orbit Elements" and its panel over the main view, in the readout's look: the orbit
// elements of every body about its primary and the energy error since OK (OrbitElementsPanel.h), written
// again after every tick. The stage's rule: the entry works in every stage; the panel shows while the entry
// is ticked and a simulation can be acted on, as the readout does. User-interface thread only.
class OrbitElementsControl : public QObject {
    Q_OBJECT
public:
    // timeInSeconds: the "Time in Seconds" entry, whose check mark the periods follow.
    OrbitElementsControl(ProgramState &state, ProgramEvents &events, QAction &entry, const QAction &timeInSeconds,
                         RunControl &run, ReadoutPlate &panel);

private:
    void applyStage(Stage stage);
    void refresh();

    ProgramState &m_state;
    QAction &m_entry;
    const QAction &m_timeInSeconds;
    ReadoutPlate &m_panel;
    Stage m_stage = Stage::Empty;
    OrbitPanelTexts m_texts;
    std::vector<OrbitElements> m_elements;  // kept between ticks, so that a tick makes no new list
};
