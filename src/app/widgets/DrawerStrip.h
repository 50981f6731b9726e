#pragma once

class QPushButton;
class QString;
class QWidget;

// The 25-pixel strip along a tab's left edge, with a 1-pixel line on its right side, holding a full-height
// button that opens the parameters drawer (hint "Click here to show the parameters page."). The
// Simulation tab and the field tab each lay one over the left edge of their view.
struct DrawerStrip {
    static constexpr int Width = 25;

    QWidget *strip;
    QPushButton *button;
};

// A plain widget, so that the style sheet's line is drawn without a painting of its own. name: the
// strip's object name; buttonName: the button's.
DrawerStrip MakeDrawerStrip(const QString &name, const QString &buttonName, QWidget *parent = nullptr);
