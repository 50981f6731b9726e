#pragma once

#include "core/NumberLocale.h"

#include <QLabel>
#include <QWidget>

class TViewport2D;

// Shows a viewport as the screen sees it (its picture with the bodies over it) and, for the main
// viewport, the readout of the body under the mouse in the small panel InfoMemo beside it. The picture
// is painted straight from the viewport, without a copy. It takes the focus by Tab or a click, shows it by
// a ring that stands out from any picture, and hands its arrow keys on.
class ViewportWidget : public QWidget {
    Q_OBJECT
public:
    ViewportWidget(TViewport2D &viewport, NumberLocale locale, QWidget *parent = nullptr);
    ~ViewportWidget() override;
    QLabel *infoMemo() const { return m_infoMemo; }
    // Whether the keyboard focus shows as a frame round the view; a picture taken of it leaves it out.
    void setFocusFrameShown(bool shown);

signals:
    void resized(QSize size);
    void pressed();
    // An arrow key while the view has the focus: Qt::Key_Up, Key_Down, Key_Left or Key_Right.
    void arrowPressed(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TViewport2D &m_viewport;
    NumberLocale m_locale;
    QLabel *m_infoMemo;
    bool m_focusFrameShown = true;
};
