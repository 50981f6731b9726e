#include "app/window/TForm1.h"

#include "app/dialogs/ChangeVelocities.h"
#include "app/dialogs/DialogPlacement.h"
#include "app/dialogs/FormOptions.h"
#include "app/field/FieldPanel.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"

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

void TForm1::wireDialogs()
{
    connect(m_menus->MnAdvOptions, &QAction::triggered, this, &TForm1::MnAdvOptionsClick);
    connect(m_menus->MnChangeVel, &QAction::triggered, this, &TForm1::MnChangeVelClick);
}

void TForm1::enableDialogEntries(bool enable)
{
    m_menus->MnAdvOptions->setEnabled(enable && m_state->hasSimulation());
    m_menus->MnChangeVel->setEnabled(enable && ChangeVelocitiesAllowed(*m_state));
}

void TForm1::MnAdvOptionsClick()
{
    if (!m_state->hasSimulation())
        return;
    auto *dialog = new TOptionsForm(*m_state, m_page->drawer()->fieldBox()->isEnabled(), this);
    // A field view on show takes the new field switches at once.
    connect(dialog, &TOptionsForm::applied, this, [this] {
        if (m_fieldPanel->isVisible())
            m_fieldPanel->drawField(m_state->MainViewport, m_state->Camera, m_state->collection());
    });
    openModal(*dialog, *m_page->controlPanel());
}

void TForm1::MnChangeVelClick()
{
    if (!ChangeVelocitiesAllowed(*m_state))
        return;
    auto *dialog = new TFormChangeVel(m_state->collection(), m_state->locale, this);
    // The readout shows speeds: it takes the new ones without waiting for a tick.
    connect(dialog, &QDialog::accepted, this, &TForm1::refreshReadout);
    openModal(*dialog, *m_page->controlPanel());
}
