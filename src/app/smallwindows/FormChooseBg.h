#pragma once

#include "core/NumberLocale.h"

#include <QDialog>

#include <array>

class ProgramState;
class QToolButton;
class TCamera2D;
class TCelObjCollection;
class TViewport2D;

// The background chooser "Choose background": twelve thumbnails of the star fields; a click gives the
// main view that star field and redraws on it what the options show. Made hidden with the main window
// and only shown (modally) and hidden after that.
class TFormBg : public QDialog {
    Q_OBJECT
public:
    TFormBg(ProgramState &state, QWidget *mainWindow);

    // Thumbnails by background number 1..12 (index 0 is number 1).
    const std::array<QToolButton *, 12> &thumbnails() const { return m_thumbnails; }
    QWidget *Layout1;
    double layoutScale() const { return m_scale; }

    // Places the window at topLeft (screen), sizes it for the main view's height and takes the current
    // theme; before each showing.
    void FormShow(const QPoint &topLeft, double mainViewportHeight);
    void Image3Click(int backgroundNr);

signals:
    // After the main view took the star field: the screen and the second view follow.
    void backgroundChosen(int backgroundNr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadThumbnails();

    ProgramState &m_state;
    std::array<QToolButton *, 12> m_thumbnails{};
    bool m_thumbnailsLoaded = false;
    double m_scale = 1.0;
};

// Gives the viewport star field backgroundNr and redraws on it, as the collection's options say, the trails
// with the bodies and, in the background, the axes.
void ApplyChosenBackground(const TCamera2D &camera, TCelObjCollection &collection, TViewport2D &viewport,
                           int backgroundNr, NumberLocale locale);
