#include "app/secondvp/SecondViewportControl.h"

#include "app/secondvp/TFormSecondVP.h"
#include "app/simulation/RunControl.h"
#include "render/SecondViewport2D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

SecondViewportControl::SecondViewportControl(ProgramState &state, ProgramEvents &events, QCheckBox &show,
                                             QComboBox &centralBody, QTabWidget &tabs, RunControl &run,
                                             int readoutWidth, QWidget *mainWindow)
    : QObject(mainWindow)
    , m_state(state)
    , m_show(show)
    , m_centralBody(centralBody)
    , m_readoutWidth(readoutWidth)
    , m_mainWindow(mainWindow)
{
    connect(&m_show, &QCheckBox::toggled, this, &SecondViewportControl::CbSecondVPChange);
    connect(&tabs, &QTabWidget::currentChanged, this, &SecondViewportControl::tabChanged);
    connect(&run, &RunControl::ticked, this, &SecondViewportControl::tickDrawn);
    connect(&events, &ProgramEvents::cameraChanged, this, &SecondViewportControl::cameraChanged);
    connect(&events, &ProgramEvents::prepared, this, &SecondViewportControl::showAfterConfirm);
    // New and Open drew the main view a new star picture, or kept the one New drew.
    connect(&events, &ProgramEvents::setupReplaced, this, [this] {
        closeWindow();
        followBackground();
    });
}

void SecondViewportControl::closeWindow()
{
    if (m_window)
        m_window->forgetSimulation();
}

void SecondViewportControl::showAfterConfirm()
{
    closeWindow();
    TCelObjCollection &c = m_state.collection();
    if (m_centralBody.currentIndex() < 0 && m_centralBody.count() > 0)
        m_centralBody.setCurrentIndex(0);
    // Saving keeps the choice even when the window is not asked for.
    c.SecondViewportCentralBody = CentralCelObjFor(m_centralBody.currentIndex(), c.AllCelObj.size());
    if (!c.SecondViewport)
        return;
    if (!m_window) {
        const QRect geometry = SecondWindowGeometry(m_mainWindow->geometry(),
                                                    {m_state.MainViewport.width(), m_state.MainViewport.height()},
                                                    m_readoutWidth);
        m_window = new TFormSecondVP(m_state, m_centralBody, geometry, m_mainWindow);
    }
    m_window->show();
}

void SecondViewportControl::followBackground()
{
    if (!m_window)
        return;
    m_window->viewport().BackgroundFileNr = m_state.MainViewport.BackgroundFileNr;
    if (windowShows())
        m_window->redraw();
}

void SecondViewportControl::CbSecondVPChange(bool checked) { m_state.collection().SecondViewport = checked; }

void SecondViewportControl::tabChanged(int index)
{
    if (!m_window)
        return;
    // The Simulation tab comes first.
    if (index != 0) {
        m_window->hide();
        return;
    }
    if (m_state.collection().SecondViewport && m_state.hasSimulation())
        m_window->show();
}

bool SecondViewportControl::windowShows() const { return m_window && m_window->isVisible(); }

void SecondViewportControl::tickDrawn()
{
    if (m_window)
        m_window->tick();
}

void SecondViewportControl::cameraChanged()
{
    if (windowShows() && m_state.hasSimulation())
        m_window->redraw();
}
