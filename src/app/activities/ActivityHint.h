#pragma once

#include <QWidget>

class TMyHtPanel;

// The hint window: shows the pages "Hint1.html" and "Hint2.html" of an activity beside the main window,
// 640 x 480, on top, with only the system menu, always in the default look: the main window makes it
// without a parent, so that the theme's style sheet does not reach it. Created hidden at start and reused.
class TFormActivityHint : public QWidget {
    Q_OBJECT
public:
    explicit TFormActivityHint(QWidget *parent = nullptr);

    // Loads file, centres the window on centreOn (when given) and shows it.
    void showHint(const QString &file, const QWidget *centreOn);
    TMyHtPanel *HintPanel() const { return m_panel; }

private:
    TMyHtPanel *m_panel;
};
