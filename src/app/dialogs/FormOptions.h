#pragma once

#include "app/dialogs/AdvancedOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The "Advanced Options" dialog: for which bodies periodic positions are drawn and how often, the lines
// to the centre of mass, the arrow-length correction, G, the integrator and the field view's lines. It shows the live
// collection's values and hands OK to ApplyAdvancedOptions. Made for one opening on the user-interface
// thread; it frees itself when it closes. Plain widgets without colours of their own, so a style sheet
// on the main window restyles every control.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int Width = 290;
    static constexpr int HeightBesideGrid = 465;
    // The integrator's header, its box and their separator, below the gravitational constant.
    static constexpr int IntegratorSectionHeight = 84;
    static constexpr int GridRowHeight = 26;

    // fieldOptionsEnabled: the main window's "Field" box is enabled.
    TOptionsForm(ProgramState &state, bool fieldOptionsEnabled, QWidget *parent = nullptr);

    QTableWidget *GridPerDraw;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QLineEdit *Edit1, *Edit2;
    QDoubleSpinBox *SpinBox1;
    QComboBox *IntegratorBox;  // items in the order of IntegratorScheme
    QLabel *Label7;
    QPushButton *BtnOK, *BtnCancel;
    // Row i's box: periodic positions on for body i.
    QCheckBox *periodicPositionBox(int row) const;

    // Applies every setting; closes when both edits held acceptable numbers, else the last refused edit
    // takes the focus.
    void BtnOKClick();

signals:
    // OK has applied the settings (whether or not the dialog closes): the field view may need redrawing.
    void applied();

private:
    class RowCursor;
    void FormCreate(const AdvancedOptionsForm &form);
    void buildGrid(const AdvancedOptionsForm &form);
    void fillGridRow(int row, const TCelObj2D &body, bool periodicPositions);
    void addPeriodicSection(RowCursor &rows, const AdvancedOptionsForm &form);
    void addArrowSection(RowCursor &rows, const AdvancedOptionsForm &form);
    void addGravitySection(RowCursor &rows, const AdvancedOptionsForm &form);
    void addIntegratorSection(RowCursor &rows, const AdvancedOptionsForm &form);
    void addFieldSection(RowCursor &rows, const AdvancedOptionsForm &form);
    void addButtons(RowCursor &rows);
    AdvancedOptionsForm chosen() const;

    ProgramState &m_state;
    bool m_fieldOptionsEnabled;
};
