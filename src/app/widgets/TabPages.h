#pragma once

#include <QTabWidget>

// The window's tabs: Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous tab a user can open,
// passing those that are hidden or disabled.
class TabPages : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
