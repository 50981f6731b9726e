#include "app/window/ParametersDrawer.h"

#include "input/InputGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }
std::string text(const QString &s) { return s.toStdString(); }

// "Center of Window" stands alone in its group: a click only ever checks it, and the grid's central-body
// mark is what unchecks it. Qt lets a lone radio button be unchecked by a click, whence the override; it
// stays exclusive, so that a screen reader knows it as a radio button.
class RadioAlone : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

ParametersDrawer::ParametersDrawer(NumberLocale locale, QWidget *parent)
    : QFrame(parent)
    , m_grid(nullptr)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("MultiView1"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(20);
    m_grid = new TMyGrid(content);
    m_grid->setNumberLocale(locale);
    column->addWidget(m_grid, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(buildLayout1(), 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch(1);
    m_grid->setLinkedControls({ComboBoxCelObj, CbGraphs, CbField, RbCM});
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
}

int ParametersDrawer::preferredWidth() const
{
    return m_grid->width() + 20 + 20 + m_scroll->verticalScrollBar()->sizeHint().width();
}

QWidget *ParametersDrawer::buildLayout1()
{
    auto *layout1 = new QWidget;
    layout1->setObjectName(QStringLiteral("Layout1"));
    auto *grid = new QGridLayout(layout1);
    grid->setContentsMargins(0, 0, 0, 0);
    btAddBody = new QPushButton(tr("Add Body"));
    btDeleteBody = new QPushButton(tr("Delete Body"));
    btOK = new QPushButton(tr("OK"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    // Enter belongs to the grid, which moves on with it.
    btOK->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    btOK->setToolTip(tr("Prepare the simulation (%1)").arg(btOK->shortcut().toString(QKeySequence::NativeText)));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btAddBody);
    buttons->addWidget(btDeleteBody);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 0, 1, 2);
    grid->addWidget(buildCenterOfMassGroup(), 1, 0);
    grid->addWidget(buildShowGroup(), 1, 1);
    grid->addWidget(buildBackgroundGroup(), 2, 0);
    grid->addWidget(buildSecondViewportGroup(), 2, 1);
    grid->addWidget(btOK, 3, 1, Qt::AlignRight);
    connect(btAddBody, &QPushButton::clicked, this, &ParametersDrawer::addBody);
    connect(btDeleteBody, &QPushButton::clicked, this, &ParametersDrawer::deleteBody);
    connect(btOK, &QPushButton::clicked, this, &ParametersDrawer::okClicked);
    return layout1;
}

QWidget *ParametersDrawer::buildCenterOfMassGroup()
{
    auto *group = new QGroupBox(tr("Center of Mass"));
    auto *form = new QGridLayout(group);
    RbCM = new RadioAlone(tr("Center of Window"));
    RbCM->setChecked(true);
    form->addWidget(RbCM, 0, 0, 1, 2);
    QLineEdit **edits[] = {&edCMvx, &edCMvy, &edCMvz};
    const char *labels[] = {"vx(m/s)", "vy(m/s)", "vz(m/s)"};
    const char *names[] = {"edCMvx", "edCMvy", "edCMvz"};
    const QString spoken[] = {tr("Centre of mass drift vx (m/s)"), tr("Centre of mass drift vy (m/s)"),
                              tr("Centre of mass drift vz (m/s)")};
    for (int k = 0; k < 3; ++k) {
        *edits[k] = new QLineEdit(QStringLiteral("0"));
        (*edits[k])->setObjectName(QLatin1String(names[k]));
        (*edits[k])->setToolTip(tr("If this is nonzero, the center of mass will move across the screen."));
        (*edits[k])->setAccessibleName(spoken[k]);
        auto *label = new QLabel(QLatin1String(labels[k]));
        label->setBuddy(*edits[k]);
        form->addWidget(label, k + 1, 0);
        form->addWidget(*edits[k], k + 1, 1);
    }
    // Checking "Center of Window" releases the central body of every row.
    connect(RbCM, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            TCelObjData data = m_grid->rowData(row);
            if (data.aCentralBody) {
                data.aCentralBody = false;
                m_grid->setRowData(row, data);
            }
        }
    });
    return group;
}

QWidget *ParametersDrawer::buildShowGroup()
{
    auto *group = new QGroupBox(tr("Show"));
    auto *column = new QVBoxLayout(group);
    CbAxes = new QCheckBox(tr("Coordinate System"));
    CbCenterOfMass = new QCheckBox(tr("Center of Mass"));
    CbCenterOfMass->setChecked(true);
    CbGraphs = new QCheckBox(tr("Graphs"));
    CbGraphs->setToolTip(tr("Draw graphs showing velocities, distances and energy as function of time."));
    CbField = new QCheckBox(tr("Field"));
    CbField->setToolTip(
        tr("Show gravitational field around bodies. Can only be shown if all z-coordinates are zero."));
    for (QCheckBox *box : {CbAxes, CbCenterOfMass, CbGraphs, CbField})
        column->addWidget(box);
    return group;
}

QWidget *ParametersDrawer::buildBackgroundGroup()
{
    auto *group = new QGroupBox(tr("Background"));
    auto *column = new QVBoxLayout(group);
    RbStarBackground = new QRadioButton(tr("Stars"));
    RbBlackBackground = new QRadioButton(tr("Black"));
    RbWhiteBackground = new QRadioButton(tr("White"));
    RbBlackBackground->setChecked(true);
    for (QRadioButton *radio : {RbStarBackground, RbBlackBackground, RbWhiteBackground})
        column->addWidget(radio);
    return group;
}

QWidget *ParametersDrawer::buildSecondViewportGroup()
{
    auto *group = new QGroupBox(tr("Second Viewport"));
    auto *column = new QVBoxLayout(group);
    CbSecondVP = new QCheckBox(tr("Show"));
    ComboBoxCelObj = new QComboBox;
    CbSecondVP->setAccessibleName(tr("Show second viewport"));
    auto *label = new QLabel(tr("Central Body"));
    label->setBuddy(ComboBoxCelObj);
    ComboBoxCelObj->setAccessibleName(tr("Central body of the second viewport"));
    column->addWidget(CbSecondVP);
    column->addWidget(label);
    column->addWidget(ComboBoxCelObj);
    CbTurnWithPrimary = new QCheckBox(tr("Turn with the primary"));
    CbTurnWithPrimary->setAccessibleName(tr("Turn with the primary"));
    CbTurnWithPrimary->setToolTip(tr("Turn the second viewport with the central body round the body it orbits, "
                                     "so that the line between them stays put."));
    column->addWidget(CbTurnWithPrimary);
    return group;
}

void ParametersDrawer::addBody() { m_grid->AddGridRow(); }

void ParametersDrawer::deleteBody()
{
    m_grid->DeleteGridRow();
    m_grid->ExitGrid();
}

SetupControls ParametersDrawer::choices() const
{
    SetupControls c;
    c.checks.ShowAxes = CbAxes->isChecked();
    c.checks.ShowCM = CbCenterOfMass->isChecked();
    c.checks.ShowGraph = CbGraphs->isChecked();
    c.checks.ShowField = CbField->isChecked();
    c.checks.ShowStarBKG = RbStarBackground->isChecked();
    c.graphsEnabled = CbGraphs->isEnabled();
    c.fieldEnabled = CbField->isEnabled();
    c.centerOfWindow = RbCM->isChecked();
    c.whiteBackground = RbWhiteBackground->isChecked();
    c.secondViewport = CbSecondVP->isChecked();
    c.centralBodyChoices.clear();
    for (int i = 0; i < ComboBoxCelObj->count(); ++i)
        c.centralBodyChoices.push_back(text(ComboBoxCelObj->itemText(i)));
    c.centralBodyIndex = ComboBoxCelObj->currentIndex();
    c.turnWithPrimary = CbTurnWithPrimary->isChecked();
    c.velCMx = text(edCMvx->text());
    c.velCMy = text(edCMvy->text());
    c.velCMz = text(edCMvz->text());
    return c;
}

void ParametersDrawer::showChoices(const SetupControls &c)
{
    CbAxes->setChecked(c.checks.ShowAxes);
    CbCenterOfMass->setChecked(c.checks.ShowCM);
    CbGraphs->setEnabled(c.graphsEnabled);
    CbGraphs->setChecked(c.checks.ShowGraph);
    CbField->setEnabled(c.fieldEnabled);
    CbField->setChecked(c.checks.ShowField);
    RbStarBackground->setChecked(c.checks.ShowStarBKG);
    RbWhiteBackground->setChecked(!c.checks.ShowStarBKG && c.whiteBackground);
    RbBlackBackground->setChecked(!c.checks.ShowStarBKG && !c.whiteBackground);
    setCenterOfWindow(c.centerOfWindow);
    CbSecondVP->setChecked(c.secondViewport);
    ComboBoxCelObj->clear();
    for (const auto &choice : c.centralBodyChoices)
        ComboBoxCelObj->addItem(text(choice));
    ComboBoxCelObj->setCurrentIndex(c.centralBodyChoices.empty() ? -1 : c.centralBodyIndex);
    CbTurnWithPrimary->setChecked(c.turnWithPrimary);
    edCMvx->setText(text(c.velCMx));
    edCMvy->setText(text(c.velCMy));
    edCMvz->setText(text(c.velCMz));
}

void ParametersDrawer::setCenterOfWindow(bool checked)
{
    const QSignalBlocker quiet(RbCM);
    RbCM->setChecked(checked);
}

void ParametersDrawer::setFieldEnabled(bool enabled) { CbField->setEnabled(enabled); }

void ParametersDrawer::focusDriftText(int component)
{
    QLineEdit *edits[] = {edCMvx, edCMvy, edCMvz};
    if (component < 0 || component > 2)
        return;
    edits[component]->setFocus(Qt::OtherFocusReason);
    edits[component]->selectAll();
}
