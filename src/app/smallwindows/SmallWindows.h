#pragma once

#include "app/state/ProgramEvents.h"

#include <QObject>

class ProgramState;
class QAction;
class QActionGroup;
class QWidget;
class TFormBg;
class TMyGrid;

// The small windows and the look of the main window: "Change Background" with the background chooser (made
// hidden with the main window, shown modally beside the control panel), the eight entries of "Change UI
// Theme" with the theme kept in the user folder's file "Style", "About..." and, at the first show, the
// battery warning. Its stage rule: "Change Background" while there is a star field to change on a
// simulation to act on. User-interface thread only.
class SmallWindows : public QObject {
    Q_OBJECT
public:
    struct Entries {
        QAction &changeBackground;
        QActionGroup &themes;
        QAction &about;
    };
    // controlPanel: what the chooser opens beside; view: the main view it redraws; grid: the drawer's,
    // whose cell edit a change of look ends.
    SmallWindows(ProgramState &state, ProgramEvents &events, Entries entries, QWidget &mainWindow,
                 const QWidget &controlPanel, QWidget &view, TMyGrid &grid);

    TFormBg &backgroundChooser() const { return *m_formBg; }

    // The main window's first show: the battery warning when it is due, and the theme the user chose last.
    void startUp();
    void ItemSkinBlendClick(QAction *sender);
    void MnChangeBgClick();

signals:
    // The main view took a new star field: the second view follows.
    void backgroundChosen();

private:
    void applyStage(Stage stage);
    void SetStyleBookFromFile();

    ProgramState &m_state;
    Entries m_entries;
    QWidget &m_mainWindow;
    const QWidget &m_controlPanel;
    QWidget &m_view;
    TMyGrid &m_grid;
    TFormBg *m_formBg;
};
