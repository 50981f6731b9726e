#pragma once

#include <QTabWidget>

// The window's tabs: the keys that turn the pages (Ctrl+Tab and Ctrl+Shift+Tab on the widget, the arrow
// keys and the mouse wheel on its tabs) go to the next and the previous tab a user can open, passing those
// that are hidden or disabled. Qt 6.4 passes disabled tabs but not hidden ones, and showed a hidden tab's
// page (the empty Activities page under the Simulation tab) with no tab of its own to leave it by.
class TabPages : public QTabWidget {
public:
    explicit TabPages(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
