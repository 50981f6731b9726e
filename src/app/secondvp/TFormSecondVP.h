#pragma once

#include "app/state/ProgramState.h"

#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QToolButton;
class ViewportWidget;

// Where the second window opens: a third of the main view's width and 1/2.5 of its height, near the main
// window's right side left of the orbit readout, 100 below the main window's top.
QRect SecondWindowGeometry(const QRect &mainWindow, QSizeF mainView, int readoutWidth);

// "Central body: " and "Center of mass" or the name of the body the second view is centred on.
QString SecondWindowCaption(const TCelObjCollection &main);

// The small always-on-top window that shows the simulation from a chosen body (the second viewport), with
// its own zoom buttons on a rounded plate in the upper-left corner. It owns the second viewport; the
// main window owns the window, which closing only hides. The first show for a simulation builds the copies
// of the bodies for the body the main window's list "Central Body" names at that moment; they follow every
// tick of that simulation, hidden or not, so that a later show has the whole trails. User-interface thread
// only; the viewport's destructor waits for its axes tasks.
class TFormSecondVP : public QWidget {
    Q_OBJECT
public:
    // FormCreate: the window at geometry, its viewport with the main viewport's star picture.
    TFormSecondVP(ProgramState &state, const QComboBox &ComboBoxCelObj, const QRect &geometry, QWidget *mainWindow);
    ~TFormSecondVP() override;

    TViewport2D &viewport() { return *m_viewport; }
    ViewportWidget *view() const { return m_view; }
    QWidget *Rectangle4 = nullptr;
    QToolButton *BtnZoomIn = nullptr;
    QToolButton *BtnZoomOut = nullptr;

    void BtnZoomInClick();
    void BtnZoomOutClick();
    // New, Open and a confirmation: the window goes, and its next show builds the copies afresh.
    void forgetSimulation();
    // After each main tick: drawn while the window shows, only followed while it is hidden.
    void tick();
    // After the camera changed: the whole view again.
    void redraw();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void FormResize(QSize size);

    ProgramState &m_state;
    const QComboBox &m_centralBody;
    std::unique_ptr<TViewport2D> m_viewport;
    ViewportWidget *m_view;
    bool m_followsSimulation = false;  // the copies belong to the simulation on screen
};
