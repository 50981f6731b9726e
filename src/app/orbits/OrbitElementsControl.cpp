#include "app/orbits/OrbitElementsControl.h"

#include "app/simulation/RunControl.h"
#include "app/state/ProgramState.h"
#include "app/widgets/ReadoutPlate.h"
#include "core/EnergyError.h"

#include <QAction>

namespace {

OrbitPanelTexts translatedTexts()
{
    const auto std = [](const QString &text) { return text.toStdString(); };
    OrbitPanelTexts t;
    t.heading = std(OrbitElementsControl::tr("ORBIT ELEMENTS"));
    t.about = std(OrbitElementsControl::tr("about"));
    t.semiMajorAxis = std(OrbitElementsControl::tr("a (km)"));
    t.eccentricity = std(OrbitElementsControl::tr("e"));
    t.period = std(OrbitElementsControl::tr("T"));
    t.periapsis = std(OrbitElementsControl::tr("q (km)"));
    t.apoapsis = std(OrbitElementsControl::tr("Q (km)"));
    t.inclination = std(OrbitElementsControl::tr("i (deg)"));
    t.bound = std(OrbitElementsControl::tr("bound"));
    t.escaping = std(OrbitElementsControl::tr("escaping"));
    t.energyError = std(OrbitElementsControl::tr("ENERGY ERROR |E-E0|/|E0|"));
    t.seconds = std(OrbitElementsControl::tr("s"));
    t.days = std(OrbitElementsControl::tr("d"));
    t.years = std(OrbitElementsControl::tr("y"));
    return t;
}

} // namespace

OrbitElementsControl::OrbitElementsControl(ProgramState &state, ProgramEvents &events, QAction &entry,
                                           const QAction &timeInSeconds, RunControl &run, ReadoutPlate &panel)
    : QObject(&panel)
    , m_state(state)
    , m_entry(entry)
    , m_timeInSeconds(timeInSeconds)
    , m_panel(panel)
    , m_texts(translatedTexts())
{
    m_panel.setAccessibleName(tr("Orbit Elements"));
    m_panel.hide();
    connect(&entry, &QAction::toggled, this, &OrbitElementsControl::refresh);
    connect(&timeInSeconds, &QAction::toggled, this, &OrbitElementsControl::refresh);
    connect(&run, &RunControl::ticked, this, &OrbitElementsControl::refresh);
    connect(&events, &ProgramEvents::stageChanged, this, &OrbitElementsControl::applyStage);
}

void OrbitElementsControl::applyStage(Stage stage)
{
    m_stage = stage;
    refresh();
}

void OrbitElementsControl::refresh()
{
    const bool shown = m_entry.isChecked() && WithSimulation.contains(m_stage) && m_state.hasSimulation();
    m_panel.setVisible(shown);
    if (!shown)
        return;
    const TCelObjCollection &c = m_state.collection();
    FindOrbitElements(c.AllCelObj, c.G, m_elements);
    m_panel.fitLines(OrbitElementsLines(c.AllCelObj, m_elements, m_timeInSeconds.isChecked(), EnergyError(c),
                                        m_state.locale, m_texts));
}
