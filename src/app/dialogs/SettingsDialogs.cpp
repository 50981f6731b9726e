#include "app/dialogs/SettingsDialogs.h"

#include "app/dialogs/ChangeVelocities.h"
#include "app/dialogs/DialogPlacement.h"
#include "app/dialogs/FormOptions.h"
#include "app/dialogs/VelocityEdits.h"

#include <QAction>
#include <QCheckBox>

namespace {

void openModal(QDialog &dialog, const QWidget &controlPanel)
{
    PlaceBesideControlPanel(dialog, controlPanel);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
}

} // namespace

SettingsDialogs::SettingsDialogs(ProgramState &state, ProgramEvents &events, QAction &advancedOptions,
                                 QAction &changeVelocities, const QCheckBox &fieldBox, const QWidget &controlPanel,
                                 QWidget *mainWindow)
    : QObject(mainWindow)
    , m_state(state)
    , m_advancedOptions(advancedOptions)
    , m_changeVelocities(changeVelocities)
    , m_fieldBox(fieldBox)
    , m_controlPanel(controlPanel)
    , m_mainWindow(mainWindow)
{
    connect(&advancedOptions, &QAction::triggered, this, &SettingsDialogs::MnAdvOptionsClick);
    connect(&changeVelocities, &QAction::triggered, this, &SettingsDialogs::MnChangeVelClick);
    connect(&events, &ProgramEvents::stageChanged, this, &SettingsDialogs::applyStage);
}

void SettingsDialogs::applyStage(Stage stage)
{
    EnableIn(stage, WithSimulation, {&m_advancedOptions});
    m_changeVelocities.setEnabled(stage == Stage::Prepared && ChangeVelocitiesAllowed(m_state));
}

void SettingsDialogs::MnAdvOptionsClick()
{
    if (!m_state.hasSimulation())
        return;
    auto *dialog = new TOptionsForm(m_state, m_fieldBox.isEnabled(), m_mainWindow);
    connect(dialog, &TOptionsForm::applied, this, &SettingsDialogs::optionsApplied);
    openModal(*dialog, m_controlPanel);
}

void SettingsDialogs::MnChangeVelClick()
{
    if (!ChangeVelocitiesAllowed(m_state))
        return;
    auto *dialog = new TFormChangeVel(m_state.collection(), m_state.locale, m_mainWindow);
    connect(dialog, &QDialog::accepted, this, &SettingsDialogs::velocitiesChanged);
    openModal(*dialog, m_controlPanel);
}
