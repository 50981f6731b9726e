#include "app/widgets/AccessibleNames.h"
#include "app/dialogs/ChangeVelocities.h"

#include "app/themes/ThemeLook.h"
#include "input/ModalDialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Focus moved by the user or the program, not by another window (a message box) coming and going.
bool userFocusChange(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

TFormChangeVel::TFormChangeVel(TCelObjCollection &collection, NumberLocale locale, QWidget *parent)
    : QDialog(parent, ModalDialogFlags)
    , m_collection(collection)
    , m_edits(locale)
{
    setObjectName(QStringLiteral("FormChangeVel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Change velocities"));
    FormCreate();
    ApplyThemeAt(*this, ThemedWindow::ChangeVelocities, ThemeMoment::Created);
}

void TFormChangeVel::FormCreate()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 17, 20, 15);
    layout->setSpacing(0);
    addChoiceRow(*layout);
    layout->addSpacing(40);
    addEditRows(*layout);
    layout->addSpacing(25);
    addButtons(*layout);
    layout->addStretch();

    for (size_t i = 0; i < m_collection.AllCelObj.size(); ++i)
        ComboBox1->addItem(QString::fromStdString(m_collection.AllCelObj[i].ObjName), int(i));
    ComboBox1->setCurrentIndex(0);
    fillReferences();
    WriteVelocityToEdits();
    SavedVelocities = SavedVelocitiesOf(m_collection);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormChangeVel::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TFormChangeVel::ComboBox2Change);
    ComboBox1->setFocus();

    ensurePolished();
    const QSize least = layout->minimumSize();
    setFixedSize(std::max(Width, least.width()), std::max(Height, least.height()));
}

void TFormChangeVel::addChoiceRow(QVBoxLayout &layout)
{
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    //: the two labels read as one line with the body lists: "Velocity of [Moon] relative to [Earth]"
    const QString velocityOf = tr("Velocity of");
    for (auto [text, combo] : {std::pair{velocityOf, ComboBox1}, std::pair{tr("relative to"), ComboBox2}}) {
        auto *label = new QLabel(text);
        NameByLabel(*label, *combo);
        row->addWidget(label);
        row->addWidget(combo, 1);
    }
    layout.addLayout(row);
}

void TFormChangeVel::addEditRows(QVBoxLayout &layout)
{
    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(15);
    rows->setHorizontalSpacing(10);
    const QString componentHint = tr("You can change this value.\nThe value of v will be changed correspondingly.");
    const struct {
        QLineEdit *&edit;
        QString label;
        const char *name;
        QString hint;
    } lines[] = {
        {Editv, tr("v  (m/s)"), "Editv", tr("You can change this value.\nThe velocity components will be changed in the same proportion.")},
        {Editvx, tr("vx (m/s)"), "Editvx", componentHint},
        {Editvy, tr("vy  (m/s)"), "Editvy", componentHint},
        {Editvz, tr("vz  (m/s)"), "Editvz", componentHint},
    };
    int row = 0;
    for (const auto &line : lines) {
        auto *label = new QLabel(line.label);
        line.edit = new QLineEdit;
        line.edit->setObjectName(QString::fromLatin1(line.name));
        line.edit->setToolTip(line.hint);
        label->setToolTip(line.edit->toolTip());
        NameByLabel(*label, *line.edit);
        rows->addWidget(label, row, 0);
        rows->addWidget(line.edit, row++, 1);
    }
    rows->setColumnStretch(2, 1);
    layout.addLayout(rows);
    Editv->installEventFilter(this);
    // Enter applies a typed speed to the components; it must not press a button with the old ones.
    connect(Editv, &QLineEdit::returnPressed, this, &TFormChangeVel::EditvExit);
}

void TFormChangeVel::addButtons(QVBoxLayout &layout)
{
    BtnUpdate = new QPushButton(tr("Update velocity"));
    BtnUpdate->setObjectName(QStringLiteral("BtnUpdate"));
    BtnUpdate->setMinimumWidth(140);
    BtnCancel = new QPushButton(tr("Cancel"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setToolTip(tr("Reject all changes in velocities."));
    for (QPushButton *button : {BtnUpdate, BtnCancel})
        button->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BtnUpdate);
    row->addSpacing(20);
    row->addWidget(BtnCancel);
    layout.addLayout(row);
    connect(BtnUpdate, &QPushButton::clicked, this, &TFormChangeVel::BtnUpdateClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormChangeVel::BtnCancelClick);
}

void TFormChangeVel::fillReferences()
{
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    const int chosen = ComboBox1->currentData().toInt();
    for (size_t j = 0; j < m_collection.AllCelObj.size(); ++j)
        if (int(j) != chosen)
            ComboBox2->addItem(QString::fromStdString(m_collection.AllCelObj[j].ObjName), int(j));
    ComboBox2->setCurrentIndex(0);
}

void TFormChangeVel::ComboBox1Change()
{
    fillReferences();
    WriteVelocityToEdits();
}

void TFormChangeVel::ComboBox2Change() { WriteVelocityToEdits(); }

void TFormChangeVel::WriteVelocityToEdits()
{
    // A lone body has nothing to be relative to: the edits stay empty and there is nothing to update.
    const bool related = ComboBox2->currentIndex() >= 0;
    for (QWidget *control : std::initializer_list<QWidget *>{Editv, Editvx, Editvy, Editvz, BtnUpdate})
        control->setEnabled(related);
    if (!related) {
        m_edits.clear();
        showTexts();
        return;
    }
    const size_t i = size_t(ComboBox1->currentData().toInt()), j = size_t(ComboBox2->currentData().toInt());
    m_edits.WriteVelocityToEdits(RelativeVelocity(m_collection, i, j));
    showTexts();
    BtnUpdate->setToolTip(tr("Update velocity of %1 with respect to %2").arg(ComboBox1->currentText(),
                                                                              ComboBox2->currentText()));
}

void TFormChangeVel::EditvEnter()
{
    takeTexts();
    m_edits.EditvEnter();
}

void TFormChangeVel::EditvExit()
{
    takeTexts();
    const VelocityEdits::Refusal refusal = m_edits.EditvExit();
    showTexts();
    focusRefused(refusal);
}

void TFormChangeVel::BtnUpdateClick()
{
    if (ComboBox2->currentIndex() < 0)
        return;
    takeTexts();
    TMYPoint3D relative;
    const VelocityEdits::Refusal refusal = m_edits.readForUpdate(relative);
    showTexts();
    if (refusal) {
        focusRefused(refusal);
        return;
    }
    SetRelativeVelocity(m_collection, size_t(ComboBox1->currentData().toInt()),
                        size_t(ComboBox2->currentData().toInt()), relative);
    accept();
}

void TFormChangeVel::BtnCancelClick()
{
    RestoreVelocities(m_collection, SavedVelocities);
    reject();
}

bool TFormChangeVel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Editv && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && userFocusChange(event)) {
        if (event->type() == QEvent::FocusIn)
            EditvEnter();
        else
            EditvExit();
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit *TFormChangeVel::edit(VelocityEdits::Edit which) const
{
    QLineEdit *const edits[] = {Editv, Editvx, Editvy, Editvz};
    return edits[which];
}

void TFormChangeVel::takeTexts()
{
    for (auto which : {VelocityEdits::Speed, VelocityEdits::Vx, VelocityEdits::Vy, VelocityEdits::Vz})
        m_edits.setText(which, edit(which)->text().toStdString());
}

void TFormChangeVel::showTexts()
{
    for (auto which : {VelocityEdits::Speed, VelocityEdits::Vx, VelocityEdits::Vy, VelocityEdits::Vz}) {
        const QString text = QString::fromStdString(m_edits.text(which));
        // Rewriting an unchanged text would move the cursor of the edit being typed in.
        if (edit(which)->text() != text)
            edit(which)->setText(text);
    }
}

void TFormChangeVel::focusRefused(VelocityEdits::Refusal refusal)
{
    if (!refusal)
        return;
    // The focus may be on its way to another control: it is moved once that change is over.
    QLineEdit *target = edit(*refusal);
    QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}
