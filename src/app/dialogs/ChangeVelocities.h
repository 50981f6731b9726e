#pragma once

#include "app/dialogs/VelocityEdits.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The "Change velocities" dialog: the velocity of a chosen body relative to a reference body, edited as
// a speed (the components follow in proportion) or component by component, and applied to the live
// collection by "Update velocity"; Cancel puts back every velocity as it was at opening. The lists carry
// collection indices, so bodies of the same name stay apart. Made for one opening on the user-interface
// thread while the simulation is stopped; it frees itself when it closes.
class TFormChangeVel : public QDialog {
    Q_OBJECT
public:
    static constexpr int Width = 494;
    static constexpr int Height = 290;

    TFormChangeVel(TCelObjCollection &collection, NumberLocale locale, QWidget *parent = nullptr);

    QComboBox *ComboBox1, *ComboBox2;  // "Velocity of", "relative to"
    QLineEdit *Editv, *Editvx, *Editvy, *Editvz;
    QPushButton *BtnUpdate, *BtnCancel;
    float prevSpeed() const { return m_edits.prevSpeed(); }

    void ComboBox1Change();
    void ComboBox2Change();
    void EditvEnter();
    void EditvExit();
    void BtnUpdateClick();
    void BtnCancelClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void addChoiceRow(QVBoxLayout &layout);
    void addEditRows(QVBoxLayout &layout);
    void addButtons(QVBoxLayout &layout);
    void fillReferences();
    void WriteVelocityToEdits();
    // The logic works on the texts as typed; it may rewrite them and name the edit to focus.
    void takeTexts();
    void showTexts();
    void focusRefused(VelocityEdits::Refusal refusal);
    QLineEdit *edit(VelocityEdits::Edit which) const;

    TCelObjCollection &m_collection;
    VelocityEdits m_edits;
    TVelArray SavedVelocities;
};
