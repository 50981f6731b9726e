#pragma once

#include "app/state/Stage.h"
#include "app/widgets/DrawerStrip.h"
#include "core/NumberLocale.h"

#include <QWidget>

#include <optional>
#include <vector>

class ControlPanel;
class MainMenus;
class OrbitReadout;
class PanGadget;
class ParametersDrawer;
class QPushButton;
class ReadoutPlate;
class ReadoutTitle;
class TViewport2D;
class TimeDisplay;
class ViewportWidget;

// The Simulation tab's panel Panel1: the main view filling it, the strip on the left whose button opens
// the parameters drawer, the drawer sliding in over the view, and over the view the control panel, the
// pan gadget, the time display, the readout and the Orbit Elements panel. It places them and shows what each stage offers of them;
// the window's controllers wire them.
class SimulationPage : public QWidget {
    Q_OBJECT
public:
    SimulationPage(TViewport2D &viewport, MainMenus &menus, NumberLocale locale, QWidget *parent = nullptr);

    ViewportWidget *view() const { return m_view; }
    ParametersDrawer *drawer() const { return m_drawer; }
    ControlPanel *controlPanel() const { return m_controls; }
    PanGadget *panGadget() const { return m_pan; }
    TimeDisplay *timeDisplay() const { return m_time; }
    OrbitReadout *readout() const { return m_readout; }
    ReadoutPlate *orbitElementsPanel() const { return m_orbitElements; }
    ReadoutTitle *readoutTitle() const { return m_readoutTitle; }
    QPushButton *drawerButton() const { return m_strip.button; }

    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();
    // The stage's rule for the control panel, the pan gadget and the drawer button: the panel and the
    // gadget show while a simulation exists and work while it can be acted on; the drawer waits for a run
    // to stop.
    void applyStage(Stage stage);
    // Nothing to control yet: the way back to the set-up is the drawer's button.
    void focusDrawerButton();
    // New and Open: the time display hidden, back at "0".
    void resetTime();
    // Whether the time display and the readout are wanted (the "Time" entry; orbit data to show). A wanted
    // one shows where it finds room (see placeReadout).
    void showTime(bool wanted);
    void showReadout(bool wanted);
    bool readoutWanted() const { return m_readoutWanted; }
    // Puts the readout 50 from the view's right edge and the time display centred over that place; a
    // readout the user has dragged elsewhere stays there, kept inside the view. Neither lies over the control
    // panel, the pan gadget or the other: each goes to the nearest place clear of them, the readout folded
    // to its title where there is no room for more, and hides where there is no room at all (a small window
    // at a large text size); it comes back when the room does. The Orbit Elements panel goes where it
    // covers neither.
    void placeReadout();

signals:
    void drawerShown();
    void drawerHidden();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeDrawer();
    // Each returns where it went, or nothing when it is hidden.
    std::optional<QRect> placeTime(QPoint usual, QRect area, const std::vector<QRect> &taken);
    void placeReadoutClear(QPoint wanted, QRect area, const std::vector<QRect> &taken);
    // In the lower left corner, above the view's bottom and below the pan gadget, ending left of the
    // readout where both would reach the same height; its text is cut where there is no room for it.
    void placeOrbitElements();
    // The drawer slides in from behind the strip, over everything else on the view.
    void stackOverlays();

    ViewportWidget *m_view;
    DrawerStrip m_strip;
    ParametersDrawer *m_drawer;
    ControlPanel *m_controls;
    PanGadget *m_pan;
    TimeDisplay *m_time;
    OrbitReadout *m_readout;
    ReadoutPlate *m_orbitElements;
    ReadoutTitle *m_readoutTitle;
    std::optional<QPoint> m_readoutPlace;  // where the user dragged the readout
    bool m_timeWanted = false;
    bool m_readoutWanted = false;
    bool m_placing = false;  // placing the readout resizes it, which would place it again
};
