#pragma once

#include <QTabWidget>

// The main window's tab control: a tab widget whose page-turning keys (Ctrl+Tab, Ctrl+Shift+Tab on the
// widget; the arrow keys and the mouse wheel on its tabs) step only through the tabs that are shown.
// Qt 6.4 steps over disabled tabs but not over hidden ones, and showed a hidden tab's page (the empty
// Activities page under the Simulation tab) with no tab of its own to leave it by.
class ShownTabWidget : public QTabWidget {
public:
    explicit ShownTabWidget(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
