#pragma once

#include "app/state/SetupControls.h"
#include "core/NumberLocale.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TMyGrid;

// The parameters drawer MultiView1: the parameter grid and, below it, Layout1 with Add Body, Delete Body,
// the "Center of Mass", "Show", "Background" and "Second Viewport" groups and OK. It slides in over the
// view from the left; the page around it opens and closes it.
class ParametersDrawer : public QFrame {
    Q_OBJECT
public:
    ParametersDrawer(NumberLocale locale, QWidget *parent = nullptr);

    TMyGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return btOK; }
    QCheckBox *graphsBox() const { return CbGraphs; }
    QCheckBox *fieldBox() const { return CbField; }
    QRadioButton *centerOfWindow() const { return RbCM; }
    QCheckBox *secondViewportBox() const { return CbSecondVP; }
    QComboBox *centralBodyBox() const { return ComboBoxCelObj; }
    QCheckBox *turnWithPrimaryBox() const { return CbTurnWithPrimary; }

    // The drawer's part of the set-up controls (the menus fill in the rest), and the reverse.
    SetupControls choices() const;
    void showChoices(const SetupControls &controls);
    void setCenterOfWindow(bool checked);
    void setFieldEnabled(bool enabled);
    // Puts the focus on a centre-of-mass drift edit (0 vx, 1 vy, 2 vz) with its text selected.
    void focusDriftText(int component);

    // The width the drawer needs: the grid's and 20 more, plus a scroll bar.
    int preferredWidth() const;

signals:
    void okClicked();

private:
    QWidget *buildLayout1();
    QWidget *buildCenterOfMassGroup();
    QWidget *buildShowGroup();
    QWidget *buildBackgroundGroup();
    QWidget *buildSecondViewportGroup();
    void addBody();
    void deleteBody();

    TMyGrid *m_grid;
    QScrollArea *m_scroll;
    QPushButton *btAddBody = nullptr, *btDeleteBody = nullptr, *btOK = nullptr;
    QRadioButton *RbCM = nullptr;
    QLineEdit *edCMvx = nullptr, *edCMvy = nullptr, *edCMvz = nullptr;
    QCheckBox *CbAxes = nullptr, *CbCenterOfMass = nullptr, *CbGraphs = nullptr, *CbField = nullptr;
    QRadioButton *RbStarBackground = nullptr, *RbBlackBackground = nullptr, *RbWhiteBackground = nullptr;
    QCheckBox *CbSecondVP = nullptr;
    QComboBox *ComboBoxCelObj = nullptr;
    QCheckBox *CbTurnWithPrimary = nullptr;
};
