#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class ProgramEvents;
class ProgramState;
class QWidget;
class RunControl;

// The simulation view told in words: its accessible description says the time and each body with its
// distance and speed (DescribeView), renewed when a simulation is prepared, at most once a second while it
// runs, and at each stop, which it announces first ("Stopped.", or which bodies collided). A screen reader
// hears the change through the description's change event.
class ViewDescriptionControl : public QObject {
    Q_OBJECT
public:
    ViewDescriptionControl(ProgramState &state, ProgramEvents &events, RunControl &run, QWidget &view);

    static constexpr int RunningInterval = 1000;  // ms between two descriptions of a run

private:
    void describe(const QString &announcement = {});
    void ticked();
    void runningChanged(bool running);

    ProgramState &m_state;
    QWidget &m_view;
    QElapsedTimer m_sinceDescribed;
    int m_collidedA = -1, m_collidedB = -1;
};
