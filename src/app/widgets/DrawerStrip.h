#pragma once

#include <QWidget>

class QPushButton;

// The 25-pixel strip along a tab's left edge, with a 1-pixel line on its right side, holding a full-height
// button that opens the parameters drawer (hint "Click here to show the parameters page."). The
// Simulation tab and the field tab each lay one over the left edge of their view.
class DrawerStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 25;

    // name: the strip's object name; buttonName: the button's.
    DrawerStrip(const QString &name, const QString &buttonName, QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }

private:
    QPushButton *m_button;
};
