#include "app/window/ControlPanel.h"

#include "app/themes/TextSize.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/ShortcutHint.h"
#include "app/window/MainMenus.h"

#include "core/ColourContrast.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QTransform>

namespace {

const QColor plate(105, 105, 105, 204);  // dim grey at opacity 0.8

// A picture button named for a screen reader by what it does.
QToolButton *panelButton(QWidget *parent, const QString &picture, const QString &fallback, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setAccessibleName(name);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    SetButtonPicture(button, picture, fallback);
    return button;
}

} // namespace

ControlPanel::ControlPanel(MainMenus &menus, QWidget *parent)
    : QWidget(parent)
    , m_menus(menus)
{
    setObjectName(QStringLiteral("Layout2"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    BtnStartStop = panelButton(this, QStringLiteral("Item1"), tr("Start"), tr("Start"));
    BtnStartStop->setToolTip(WithShortcut(tr("Start or stop the simulation."), *menus.ActionStartStop));
    connect(BtnStartStop, &QToolButton::clicked, menus.ActionStartStop, &QAction::trigger);
    BtnZoomIn = panelButton(this, QStringLiteral("Item3"), QStringLiteral("+"), tr("Zoom in"));
    BtnZoomIn->setToolTip(WithShortcut(tr("Zoom in"), *menus.ActionZoomIn));
    connect(BtnZoomIn, &QToolButton::clicked, menus.ActionZoomIn, &QAction::trigger);
    BtnZoomOut = panelButton(this, QStringLiteral("Item4"), QStringLiteral("-"), tr("Zoom out"));
    BtnZoomOut->setToolTip(WithShortcut(tr("Zoom out"), *menus.ActionZoomOut));
    connect(BtnZoomOut, &QToolButton::clicked, menus.ActionZoomOut, &QAction::trigger);
    BtnDecDeltaT = panelButton(this, QStringLiteral("Item5"), QStringLiteral("<<"), tr("Decrease time step"));
    BtnIncDeltaT = panelButton(this, QStringLiteral("Item6"), QStringLiteral(">>"), tr("Increase time step"));
    connect(BtnDecDeltaT, &QToolButton::clicked, menus.ActionDecDeltaT, &QAction::trigger);
    connect(BtnIncDeltaT, &QToolButton::clicked, menus.ActionIncDeltaT, &QAction::trigger);
    connect(menus.ActionDecDeltaT, &QAction::triggered, this, [this] { emit deltaTChanged(DeltaTChange::Decrease); });
    connect(menus.ActionIncDeltaT, &QAction::triggered, this, [this] { emit deltaTChanged(DeltaTChange::Increase); });

    SpinBox1 = new QSpinBox(this);
    SpinBox1->setRange(0, 90);
    SpinBox1->setSingleStep(5);
    SpinBox1->setSuffix(QStringLiteral("°"));
    SpinBox1->setToolTip(tr("Angle between line of view and a normal to the xy-plane"));
    SpinBox1->setAccessibleName(tr("View angle"));
    SpinBox2 = new QDoubleSpinBox(this);
    SpinBox2->setRange(0.2, 1.0);
    SpinBox2->setSingleStep(0.1);
    SpinBox2->setDecimals(1);
    SpinBox2->setValue(0.6);
    SpinBox2->setToolTip(tr("Distance between camera and the origin"));
    SpinBox2->setAccessibleName(tr("Camera distance"));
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
                     running ? tr("Stop") : tr("Start"));
    BtnStartStop->setAccessibleName(running ? tr("Stop") : tr("Start"));
}

void ControlPanel::setDeltaTHints(const DeltaTHintTexts &hints)
{
    QString decrease = QString::fromStdString(hints.decrease), increase = QString::fromStdString(hints.increase);
    BtnDecDeltaT->setToolTip(WithShortcut(decrease.replace(QLatin1Char('\r'), QLatin1Char('\n')), *m_menus.ActionDecDeltaT));
    BtnIncDeltaT->setToolTip(WithShortcut(increase.replace(QLatin1Char('\r'), QLatin1Char('\n')), *m_menus.ActionIncDeltaT));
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
        QString spoken;
    };
    const Place places[] = {{PanDirection::Up, -90, {30, 2}, "^", "ptArrowUp", tr("Pan up")},
                            {PanDirection::Down, 90, {30, 58}, "v", "ptArrowDown", tr("Pan down")},
                            {PanDirection::Left, 180, {2, 30}, "<", "ptArrowLeft", tr("Pan left")},
                            {PanDirection::Right, 0, {58, 30}, ">", "ptArrowRight", tr("Pan right")}};
    for (const Place &p : places) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(p.name));
        button->setAccessibleName(p.spoken);
        button->setToolTip(tr("%1 (the arrow keys on the view)").arg(p.spoken));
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
    setToolTip(tr("Simulated time since start of simulation."));
    applyLook();
}

void TimeDisplay::showOn(QColor ground)
{
    m_text = QColor::fromRgba(ReadableTextOn(ground.rgba()));
    applyLook();
}

void TimeDisplay::applyLook()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(ScaledTextSize(14));
    setFont(font);
    setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none; padding: 2px;").arg(m_text.name()));
    adjustSize();
}

bool TimeDisplay::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        applyLook();
    return QPushButton::event(event);
}
