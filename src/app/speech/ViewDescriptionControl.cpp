#include "app/speech/ViewDescriptionControl.h"

#include "app/simulation/RunControl.h"
#include "app/state/ProgramEvents.h"
#include "app/state/ProgramState.h"
#include "core/ViewDescription.h"

#include <QWidget>

ViewDescriptionControl::ViewDescriptionControl(ProgramState &state, ProgramEvents &events, RunControl &run,
                                               QWidget &view)
    : QObject(&view)
    , m_state(state)
    , m_view(view)
{
    m_view.setAccessibleName(tr("Simulation view"));
    connect(&events, &ProgramEvents::prepared, this, [this] { describe(); });
    connect(&events, &ProgramEvents::setupReplaced, this, [this] { m_view.setAccessibleDescription(tr("No simulation prepared.")); });
    connect(&run, &RunControl::ticked, this, &ViewDescriptionControl::ticked);
    connect(&run, &RunControl::collided, this, [this](int a, int b) {
        m_collidedA = a;
        m_collidedB = b;
    });
    connect(&run, &RunControl::runningChanged, this, &ViewDescriptionControl::runningChanged);
    m_view.setAccessibleDescription(tr("No simulation prepared."));
}

void ViewDescriptionControl::describe(const QString &announcement)
{
    const std::string text = DescribeView(m_state.collection(), m_state.MainViewport.TimeText(m_state.locale), m_state.locale);
    const QString description = QString::fromStdString(text);
    m_view.setAccessibleDescription(announcement.isEmpty() ? description : announcement + QLatin1Char(' ') + description);
    m_sinceDescribed.start();
}

void ViewDescriptionControl::ticked()
{
    if (!m_sinceDescribed.isValid() || m_sinceDescribed.elapsed() >= RunningInterval)
        describe();
}

void ViewDescriptionControl::runningChanged(bool running)
{
    if (running) {
        describe(tr("Running."));
        return;
    }
    describe(QString::fromStdString(StopAnnouncement(m_state.collection(), m_collidedA, m_collidedB)));
    m_collidedA = m_collidedB = -1;
}
