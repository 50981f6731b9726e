#include "app/window/TSplashForm.h"

#include "app/widgets/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

const QColor plate = QColor::fromRgba(0xFF0A0A0B);
constexpr double pictureAspect = 709.0 / 566.0;

} // namespace

TSplashForm::TSplashForm(std::function<void()> createMainWindow, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_createMainWindow(std::move(createMainWindow))
    , m_picture(ProgramPicture(QStringLiteral("Splash")))
{
    setObjectName(QStringLiteral("SplashForm"));
    StartupTimer.setSingleShot(true);
    StartupTimer.setInterval(DelayMs);
    connect(&StartupTimer, &QTimer::timeout, this, &TSplashForm::startupTimerFired);
    resize(709 + 30, 566 + 45);
}

void TSplashForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int height = static_cast<int>(std::nearbyint(available.height() * 0.6));
    const int width = static_cast<int>(std::nearbyint(height * pictureAspect));
    setGeometry(QRect(QPoint(0, 0), QSize(width, height)).translated(available.center() - QPoint(width / 2, height / 2)));
}

void TSplashForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), plate);
    const QRect pictureRect = rect().adjusted(15, 15, -15, -15);
    if (!m_picture.isNull())
        painter.drawPixmap(pictureRect, m_picture);
    QFont font = painter.font();
    font.setPointSize(48);
    painter.setFont(font);
    painter.setPen(QColor(0x7F, 0xFF, 0xD4));  // aquamarine
    painter.drawText(pictureRect, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Zentavo"));
    // The delay counts from the first paint of the picture; later paints do not restart it.
    if (!FInitialized && !StartupTimer.isActive())
        StartupTimer.start();
}

void TSplashForm::startupTimerFired()
{
    StartupTimer.stop();
    if (FInitialized)
        return;
    FInitialized = true;
    m_createMainWindow();
    close();
}
