#include "app/widgets/AccessibleNames.h"
#include "app/dialogs/FormOptions.h"

#include "app/themes/ThemeLook.h"
#include "input/BodyPictures.h"
#include "input/ModalDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

enum GridColumn { PictureCol, NameCol, CheckCol };
constexpr int GridColumnWidths[] = {26, 100, 26};

// More rows than this scroll, so that a file's long list of bodies keeps the dialog on the screen.
constexpr int MaxVisibleGridRows = 16;

QLabel *header(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(16);
    label->setFont(font);
    return label;
}

QFrame *separator(const QString &name)
{
    auto *line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLineEdit *numberEdit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A longer label (another language's) must not squeeze the number out of sight: the edit keeps room
    // for a number such as G's "6,67E-11" (and its frame and padding), and the dialog grows instead.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("6,67E-11")) + 24);
    return edit;
}

QCheckBox *checkBox(const QString &text, const QString &name, const QString &hint)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(name);
    box->setToolTip(hint);
    return box;
}

// A cell widget holding one centred check box.
QWidget *centred(QCheckBox *box)
{
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 0, Qt::AlignCenter);
    return cell;
}

} // namespace

// Adds rows to a grid of four columns (margin, label, control, margin) from the top down.
class TOptionsForm::RowCursor {
public:
    explicit RowCursor(QGridLayout &layout)
        : m_layout(layout)
    {
    }
    void gap(int pixels) { m_layout.setRowMinimumHeight(m_row++, pixels); }
    // A control across the label and control columns, or a separator across the whole dialog.
    void wide(QWidget *widget) { m_layout.addWidget(widget, m_row++, 1, 1, 2); }
    void full(QWidget *widget) { m_layout.addWidget(widget, m_row++, 0, 1, 4); }
    void pair(QWidget *label, QWidget *control)
    {
        m_layout.addWidget(label, m_row, 1);
        m_layout.addWidget(control, m_row++, 2);
    }
    void layout(QLayout *inner) { m_layout.addLayout(inner, m_row++, 1, 1, 2); }
    void stretch() { m_layout.setRowStretch(m_row++, 1); }

private:
    QGridLayout &m_layout;
    int m_row = 0;
};

TOptionsForm::TOptionsForm(ProgramState &state, bool fieldOptionsEnabled, QWidget *parent)
    : QDialog(parent, ModalDialogFlags)
    , m_state(state)
    , m_fieldOptionsEnabled(fieldOptionsEnabled)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Advanced Options"));
    FormCreate(AdvancedOptionsFormFor(state.collection(), fieldOptionsEnabled, state.locale));
    ApplyThemeAt(*this, ThemedWindow::Options, ThemeMoment::Created);
}

QCheckBox *TOptionsForm::periodicPositionBox(int row) const
{
    QWidget *cell = GridPerDraw->cellWidget(row, CheckCol);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

void TOptionsForm::buildGrid(const AdvancedOptionsForm &form)
{
    const auto &bodies = m_state.collection().AllCelObj;
    const int rows = int(bodies.size());
    GridPerDraw = new QTableWidget(rows, 3);
    GridPerDraw->setObjectName(QStringLiteral("GridPerDraw"));
    GridPerDraw->setToolTip(tr("Check for which bodies periodic positions should be drawn. "
                               "Menu item Show Periodic Positions must be checked first."));
    GridPerDraw->horizontalHeader()->hide();
    GridPerDraw->verticalHeader()->hide();
    GridPerDraw->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    GridPerDraw->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    GridPerDraw->setShowGrid(false);
    GridPerDraw->setFrameShape(QFrame::NoFrame);
    GridPerDraw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPerDraw->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the check boxes take the focus and change; the other cells are for reading.
    GridPerDraw->setSelectionMode(QAbstractItemView::NoSelection);
    GridPerDraw->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPerDraw->setFocusPolicy(Qt::NoFocus);
    int width = 0;
    for (int col : {PictureCol, NameCol, CheckCol}) {
        GridPerDraw->setColumnWidth(col, GridColumnWidths[col]);
        width += GridColumnWidths[col];
    }
    for (int row = 0; row < rows; ++row)
        fillGridRow(row, bodies[size_t(row)], form.periodicPositions[size_t(row)]);
    if (rows > MaxVisibleGridRows)
        width += GridPerDraw->verticalScrollBar()->sizeHint().width();
    GridPerDraw->setFixedSize(width, std::min(rows, MaxVisibleGridRows) * GridRowHeight);
}

void TOptionsForm::fillGridRow(int row, const TCelObj2D &body, bool periodicPositions)
{
    const QString name = QString::fromStdString(body.ObjName);
    auto *picture = new QLabel;
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(
        BodyPictures::pictureOrDisc(BodyPictures::defaultFolder(), name, body.TrailCol, GridRowHeight)));
    GridPerDraw->setCellWidget(row, PictureCol, picture);
    // The picture and the box are widgets over empty cells: the cells say what lies on them.
    auto *pictureItem = new QTableWidgetItem;
    pictureItem->setFlags(Qt::ItemIsEnabled);
    pictureItem->setData(Qt::AccessibleTextRole, tr("%1, picture").arg(name));
    GridPerDraw->setItem(row, PictureCol, pictureItem);
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled);
    QFont nameFont = GridPerDraw->font();
    nameFont.setPointSize(14);
    nameItem->setFont(nameFont);
    GridPerDraw->setItem(row, NameCol, nameItem);
    auto *box = new QCheckBox;
    box->setChecked(periodicPositions);
    box->setAccessibleName(tr("%1, periodic positions").arg(name));
    auto *boxItem = new QTableWidgetItem;
    boxItem->setFlags(Qt::ItemIsEnabled);
    boxItem->setData(Qt::AccessibleTextRole, box->accessibleName());
    GridPerDraw->setItem(row, CheckCol, boxItem);
    GridPerDraw->setCellWidget(row, CheckCol, centred(box));
}

void TOptionsForm::FormCreate(const AdvancedOptionsForm &form)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(10);
    // With the spacing, controls stand 20 from the edges; the separators span the whole width.
    layout->setColumnMinimumWidth(0, 10);
    layout->setColumnMinimumWidth(3, 10);
    layout->setColumnStretch(2, 1);
    RowCursor rows(*layout);
    rows.gap(15);
    addPeriodicSection(rows, form);
    addArrowSection(rows, form);
    addGravitySection(rows, form);
    addIntegratorSection(rows, form);
    addFieldSection(rows, form);
    addButtons(rows);

    // The style in force decides the controls' sizes; the dialog grows only when they need more room.
    ensurePolished();
    const QSize least = layout->minimumSize();
    setFixedSize(std::max(Width, least.width()),
                 std::max(GridPerDraw->height() + HeightBesideGrid + IntegratorSectionHeight, least.height()));
}

void TOptionsForm::addPeriodicSection(RowCursor &rows, const AdvancedOptionsForm &form)
{
    buildGrid(form);
    CheckBox1 = checkBox(tr("Connecting Lines"), QStringLiteral("CheckBox1"),
                         tr("Draw lines from the periodic positions to the center of mass."));
    CheckBox1->setChecked(form.linesFromCM);
    auto *label1 = new QLabel(tr("Time between drawing (s)"));
    Edit1 = numberEdit(QStringLiteral("Edit1"));
    Edit1->setText(QString::fromStdString(form.interval));
    label1->setToolTip(tr("Time between each drawing of periodic positions."));
    Edit1->setToolTip(label1->toolTip());
    NameByLabel(*label1, *Edit1, tr("Periodic positions:"));
    rows.wide(header(tr("Periodic Positions"), QStringLiteral("Label3")));
    rows.gap(10);
    rows.wide(GridPerDraw);
    rows.gap(10);
    rows.wide(CheckBox1);
    rows.gap(10);
    rows.pair(label1, Edit1);
    rows.gap(15);
    rows.full(separator(QStringLiteral("Line1")));
    rows.gap(15);
}

void TOptionsForm::addArrowSection(RowCursor &rows, const AdvancedOptionsForm &form)
{
    auto *label2 = new QLabel(tr("Scale Correction"));
    SpinBox1 = new QDoubleSpinBox;
    SpinBox1->setObjectName(QStringLiteral("SpinBox1"));
    SpinBox1->setRange(MinArrowScaleCorrection, MaxArrowScaleCorrection);
    SpinBox1->setSingleStep(ArrowScaleCorrectionStep);
    SpinBox1->setDecimals(1);
    SpinBox1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinBox1->setValue(form.arrowScaleCorrection);
    label2->setToolTip(tr("Change this if acceleration and velocity arrows are too long or too short."));
    SpinBox1->setToolTip(label2->toolTip());
    NameByLabel(*label2, *SpinBox1, tr("Arrows:"));
    rows.wide(header(tr("Arrows"), QStringLiteral("Label4")));
    rows.gap(10);
    rows.pair(label2, SpinBox1);
    rows.gap(15);
    rows.full(separator(QStringLiteral("Line2")));
    rows.gap(15);
}

void TOptionsForm::addGravitySection(RowCursor &rows, const AdvancedOptionsForm &form)
{
    auto *label6 = new QLabel(tr("Value"));
    Edit2 = numberEdit(QStringLiteral("Edit2"));
    Edit2->setText(QString::fromStdString(form.g));
    label6->setToolTip(tr("Change value of the gravitational constant G. Correct value is 6.67E-11."));
    Edit2->setToolTip(label6->toolTip());
    NameByLabel(*label6, *Edit2, tr("Gravitational constant G:"));
    rows.wide(header(QCoreApplication::translate("AdvancedOptions", GravitationalConstantHeader), QStringLiteral("Label5")));
    rows.gap(10);
    rows.pair(label6, Edit2);
    rows.gap(15);
    rows.full(separator(QStringLiteral("Line3")));
    rows.gap(15);
}

void TOptionsForm::addIntegratorSection(RowCursor &rows, const AdvancedOptionsForm &form)
{
    auto *title = header(tr("Integrator"), QStringLiteral("LabelIntegrator"));
    IntegratorBox = new QComboBox;
    IntegratorBox->setObjectName(QStringLiteral("IntegratorBox"));
    IntegratorBox->addItems({tr("Standard (first order)"), tr("High accuracy (fourth order)")});
    IntegratorBox->setCurrentIndex(static_cast<int>(form.integrator));
    IntegratorBox->setAccessibleName(title->text());
    title->setBuddy(IntegratorBox);
    IntegratorBox->setToolTip(tr("How the motion is computed. High accuracy keeps the energy of eccentric orbits "
                                 "and retraces the path exactly when the orbits are reversed; each step takes "
                                 "about four times as long."));
    rows.wide(title);
    rows.gap(10);
    rows.wide(IntegratorBox);
    rows.gap(15);
    rows.full(separator(QStringLiteral("Line5")));
    rows.gap(15);
}

void TOptionsForm::addFieldSection(RowCursor &rows, const AdvancedOptionsForm &form)
{
    Label7 = header(tr("Gravitational Field"), QStringLiteral("Label7"));
    CheckBox2 = checkBox(tr("Field Lines"), QStringLiteral("CheckBox2"),
                         tr("Draw field lines if  Field is checked."));
    CheckBox3 = checkBox(tr("Equipotentials"), QStringLiteral("CheckBox3"),
                         tr("Draw equipotential lines if Field is checked."));
    // Usable for a planar set-up only, like the field view itself.
    for (QWidget *field : std::initializer_list<QWidget *>{Label7, CheckBox2, CheckBox3})
        field->setEnabled(form.fieldOptionsEnabled);
    CheckBox2->setChecked(form.fieldLines);
    CheckBox3->setChecked(form.equipotentials);
    rows.wide(Label7);
    rows.gap(5);
    rows.wide(CheckBox2);
    rows.gap(8);
    rows.wide(CheckBox3);
    rows.gap(15);
    rows.full(separator(QStringLiteral("Line4")));
    rows.gap(15);
}

void TOptionsForm::addButtons(RowCursor &rows)
{
    BtnOK = new QPushButton(tr("OK"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(tr("Cancel"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addSpacing(40);
    buttons->addWidget(BtnCancel);
    rows.layout(buttons);
    rows.stretch();
    connect(BtnOK, &QPushButton::clicked, this, &TOptionsForm::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

AdvancedOptionsForm TOptionsForm::chosen() const
{
    AdvancedOptionsForm form;
    for (int row = 0; row < GridPerDraw->rowCount(); ++row)
        form.periodicPositions.push_back(periodicPositionBox(row)->isChecked());
    form.linesFromCM = CheckBox1->isChecked();
    form.interval = Edit1->text().toStdString();
    form.arrowScaleCorrection = SpinBox1->value();
    form.g = Edit2->text().toStdString();
    form.fieldOptionsEnabled = m_fieldOptionsEnabled;
    form.fieldLines = CheckBox2->isChecked();
    form.equipotentials = CheckBox3->isChecked();
    form.integrator = static_cast<IntegratorScheme>(IntegratorBox->currentIndex());
    return form;
}

void TOptionsForm::BtnOKClick()
{
    const AdvancedOptionsOutcome outcome = ApplyAdvancedOptions(m_state, chosen());
    emit applied();
    switch (outcome.focus()) {
    case OptionsEdit::Interval:
        Edit1->setFocus();
        break;
    case OptionsEdit::G:
        Edit2->setFocus();
        break;
    case OptionsEdit::None:
        accept();
        break;
    }
}
