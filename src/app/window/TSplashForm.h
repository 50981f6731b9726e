#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// The splash window: the generated picture with "Zentavo" in large aquamarine letters on a near-black
// plate, borderless, on top and centred. Its start-up timer runs from the picture's first paint; when
// it fires the first time the main window is made (once, whatever paints and timer events follow) and
// the splash closes.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int DelayMs = 6000;

    // createMainWindow makes and shows the main window; it runs at most once.
    explicit TSplashForm(std::function<void()> createMainWindow, QWidget *parent = nullptr);

    QTimer StartupTimer;
    bool initialized() const { return FInitialized; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startupTimerFired();

    std::function<void()> m_createMainWindow;
    QPixmap m_picture;
    bool FInitialized = false;
};
