#include "app/window/ControlPanel.h"

#include "app/widgets/Pictures.h"
#include "app/window/MainMenus.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QTransform>

namespace {

const QColor plate(105, 105, 105, 204);  // dim grey at opacity 0.8

QToolButton *panelButton(QWidget *parent, const QString &picture, const QString &fallback)
{
    auto *button = new QToolButton(parent);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    SetButtonPicture(button, picture, fallback);
    return button;
}

} // namespace

ControlPanel::ControlPanel(MainMenus &menus, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Layout2"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    BtnStartStop = panelButton(this, QStringLiteral("Item1"), QStringLiteral("Start"));
    BtnStartStop->setToolTip(QStringLiteral("Start or stop the simulation."));
    connect(BtnStartStop, &QToolButton::clicked, menus.ActionStartStop, &QAction::trigger);
    BtnZoomIn = panelButton(this, QStringLiteral("Item3"), QStringLiteral("+"));
    BtnZoomIn->setToolTip(QStringLiteral("Zoom in"));
    connect(BtnZoomIn, &QToolButton::clicked, menus.ActionZoomIn, &QAction::trigger);
    BtnZoomOut = panelButton(this, QStringLiteral("Item4"), QStringLiteral("-"));
    BtnZoomOut->setToolTip(QStringLiteral("Zoom out"));
    connect(BtnZoomOut, &QToolButton::clicked, menus.ActionZoomOut, &QAction::trigger);
    BtnDecDeltaT = panelButton(this, QStringLiteral("Item5"), QStringLiteral("<<"));
    BtnIncDeltaT = panelButton(this, QStringLiteral("Item6"), QStringLiteral(">>"));
    connect(BtnDecDeltaT, &QToolButton::clicked, this, [this] { emit deltaTChanged(DeltaTChange::Decrease); });
    connect(BtnIncDeltaT, &QToolButton::clicked, this, [this] { emit deltaTChanged(DeltaTChange::Increase); });

    SpinBox1 = new QSpinBox(this);
    SpinBox1->setRange(0, 90);
    SpinBox1->setSingleStep(5);
    SpinBox1->setSuffix(QStringLiteral("°"));
    SpinBox1->setToolTip(QStringLiteral("Angle between line of view and a normal to the xy-plane"));
    SpinBox2 = new QDoubleSpinBox(this);
    SpinBox2->setRange(0.2, 1.0);
    SpinBox2->setSingleStep(0.1);
    SpinBox2->setDecimals(1);
    SpinBox2->setValue(0.6);
    SpinBox2->setToolTip(QStringLiteral("Distance between camera and the origin"));
    connect(SpinBox1, &QSpinBox::valueChanged, this, &ControlPanel::angleChanged);
    connect(SpinBox2, &QDoubleSpinBox::valueChanged, this, &ControlPanel::distanceChanged);

    for (QWidget *w : {static_cast<QWidget *>(BtnStartStop), static_cast<QWidget *>(BtnZoomIn),
                       static_cast<QWidget *>(BtnZoomOut), static_cast<QWidget *>(BtnDecDeltaT),
                       static_cast<QWidget *>(BtnIncDeltaT), static_cast<QWidget *>(SpinBox1),
                       static_cast<QWidget *>(SpinBox2)})
        row->addWidget(w);
    adjustSize();
}

void ControlPanel::showRunning(bool running)
{
    SetButtonPicture(BtnStartStop, running ? QStringLiteral("Item2") : QStringLiteral("Item1"),
                     running ? QStringLiteral("Stop") : QStringLiteral("Start"));
}

void ControlPanel::setDeltaTHints(const DeltaTHintTexts &hints)
{
    QString decrease = QString::fromStdString(hints.decrease), increase = QString::fromStdString(hints.increase);
    BtnDecDeltaT->setToolTip(decrease.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    BtnIncDeltaT->setToolTip(increase.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void ControlPanel::setCamera(int angleDegrees, double distanceFraction)
{
    const QSignalBlocker quietAngle(SpinBox1), quietDistance(SpinBox2);
    SpinBox1->setValue(angleDegrees);
    SpinBox2->setValue(distanceFraction);
}

void ControlPanel::showPrepared(const DeltaTHintTexts &hints, double distanceFraction)
{
    setDeltaTHints(hints);
    showRunning(false);
    setCamera(SpinBox1->value(), distanceFraction);
}

void ControlPanel::applyStage(Stage stage)
{
    setVisible(SimulationExists.contains(stage));
    EnableIn(stage, WithSimulation, {BtnStartStop, BtnZoomIn, BtnZoomOut, BtnDecDeltaT, BtnIncDeltaT});
    SpinBox1->setVisible(WithSimulation.contains(stage));
    SpinBox2->setVisible(WithSimulation.contains(stage));
    adjustSize();
}

void ControlPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

PanGadget::PanGadget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GadgetsCircle"));
    setFixedSize(90, 90);
    const QPixmap arrow = ProgramPicture(QStringLiteral("PanArrow"));
    struct Place {
        PanDirection direction;
        int angle;
        QPoint at;
        const char *fallback;
        const char *name;
    };
    const Place places[] = {{PanDirection::Up, -90, {30, 2}, "^", "ptArrowUp"},
                            {PanDirection::Down, 90, {30, 58}, "v", "ptArrowDown"},
                            {PanDirection::Left, 180, {2, 30}, "<", "ptArrowLeft"},
                            {PanDirection::Right, 0, {58, 30}, ">", "ptArrowRight"}};
    for (const Place &p : places) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(p.name));
        button->setAutoRaise(true);
        button->setGeometry(QRect(p.at, QSize(30, 30)));
        button->setIconSize(QSize(24, 24));
        if (arrow.isNull())
            button->setText(QLatin1String(p.fallback));
        else
            button->setIcon(QIcon(arrow.transformed(QTransform().rotate(p.angle), Qt::SmoothTransformation)));
        connect(button, &QToolButton::clicked, this, [this, d = p.direction] { emit panClicked(d); });
        m_arrows[int(p.direction)] = button;
    }
}

void PanGadget::applyStage(Stage stage)
{
    setVisible(SimulationExists.contains(stage));
    for (QToolButton *button : m_arrows)
        button->setEnabled(WithSimulation.contains(stage));
}

void PanGadget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

TimeDisplay::TimeDisplay(QWidget *parent)
    : QPushButton(QStringLiteral("0"), parent)
{
    setObjectName(QStringLiteral("BtnTime"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setIcon(ProgramIcon(QStringLiteral("Clock")));
    setIconSize(QSize(24, 24));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(14);
    setFont(font);
    setStyleSheet(QStringLiteral("color: white; background: transparent; border: none; padding: 2px;"));
    setToolTip(QStringLiteral("Simulated time since start of simulation."));
}
