#pragma once

#include "app/simulation/SimulationControls.h"
#include "app/state/Stage.h"

#include <QPushButton>
#include <QWidget>

class MainMenus;
class QDoubleSpinBox;
class QSpinBox;
class QToolButton;

// The control panel Layout2 over the view: Start/Stop, zoom in and out, the two time-step buttons and
// the camera's angle and distance boxes, on a dim-grey rounded plate.
class ControlPanel : public QWidget {
    Q_OBJECT
public:
    ControlPanel(MainMenus &menus, QWidget *parent = nullptr);

    QToolButton *BtnStartStop, *BtnZoomIn, *BtnZoomOut, *BtnIncDeltaT, *BtnDecDeltaT;
    QSpinBox *SpinBox1;        // degrees, 0..90
    QDoubleSpinBox *SpinBox2;  // fraction of the view scale, 0.2..1.0

    void showRunning(bool running);
    // The two hints with the step, and the keys of their entries.
    void setDeltaTHints(const DeltaTHintTexts &hints);
    // Sets the boxes without reporting a change.
    void setCamera(int angleDegrees, double distanceFraction);
    // After an OK: the time-step hints of the prepared step, Start, and the camera's distance.
    void showPrepared(const DeltaTHintTexts &hints, double distanceFraction);
    // Shown while a simulation exists; its buttons work, and its camera boxes show, while the simulation
    // can be acted on.
    void applyStage(Stage stage);

signals:
    void deltaTChanged(DeltaTChange change);
    void angleChanged(int degrees);
    void distanceChanged(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MainMenus &m_menus;
};

// The pan gadget GadgetsCircle: a dim-grey circle with four arrows that move the view.
class PanGadget : public QWidget {
    Q_OBJECT
public:
    explicit PanGadget(QWidget *parent = nullptr);
    QToolButton *arrow(PanDirection direction) const { return m_arrows[int(direction)]; }
    // Shown while a simulation exists; its arrows work while the simulation can be acted on.
    void applyStage(Stage stage);

signals:
    void panClicked(PanDirection direction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *m_arrows[4];
};

// The time display BtnTime: a clock picture and the simulated time in white fixed-width letters; it does
// not react to the mouse.
class TimeDisplay : public QPushButton {
    Q_OBJECT
public:
    explicit TimeDisplay(QWidget *parent = nullptr);
    // The letters stand out from the view's plain ground (black or white) they are written on.
    void showOn(QColor ground);
    QColor textColour() const { return m_text; }

protected:
    bool event(QEvent *event) override;

private:
    void applyLook();
    QColor m_text{Qt::white};
};
