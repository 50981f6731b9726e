#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class ProgramState;
class QAction;
class QCheckBox;
class QWidget;

// The settings dialogs of the Miscellaneous menu, "Advanced Options..." and "Change Velocities...": each
// opening makes a modal dialog beside the control panel that frees itself when it closes. Their stage
// rule: Advanced Options while there is a simulation to act on; Change Velocities while it stands stopped
// and no two bodies touch. User-interface thread only.
class SettingsDialogs : public QObject {
    Q_OBJECT
public:
    // fieldBox: the drawer's "Field" box, whose enabled state the dialog's field switches follow;
    // controlPanel: what the dialogs open beside.
    SettingsDialogs(ProgramState &state, ProgramEvents &events, QAction &advancedOptions, QAction &changeVelocities,
                    const QCheckBox &fieldBox, const QWidget &controlPanel, QWidget *mainWindow);

    void MnAdvOptionsClick();
    void MnChangeVelClick();

signals:
    // Advanced Options applied its settings: a field on show takes the new field switches at once.
    void optionsApplied();
    // Change Velocities changed the bodies' velocities: the readout shows speeds.
    void velocitiesChanged();

private:
    void applyStage(Stage stage);

    ProgramState &m_state;
    QAction &m_advancedOptions;
    QAction &m_changeVelocities;
    const QCheckBox &m_fieldBox;
    const QWidget &m_controlPanel;
    QWidget *m_mainWindow;
};
