#include "app/secondvp/TFormSecondVP.h"

#include "app/widgets/Pictures.h"
#include "app/widgets/ViewportWidget.h"
#include "render/SecondViewport2D.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The dim-grey rounded plate (opacity 0.8) that carries the zoom buttons over the view.
class ZoomPlate : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(105, 105, 105, 204));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

QToolButton *zoomButton(QWidget *parent, const QString &picture, const QString &fallback, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(28, 28));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Each step is a tenth: holding the button keeps zooming, as a click a step.
    button->setAutoRepeat(true);
    SetButtonPicture(button, picture, fallback);
    return button;
}

} // namespace

QRect SecondWindowGeometry(const QRect &mainWindow, QSizeF mainView, int readoutWidth)
{
    const int width = int(std::nearbyint(mainView.width() / 3));
    const int height = int(std::nearbyint(mainView.height() / 2.5));
    const int left = mainWindow.x() + (mainWindow.width() - width) - (readoutWidth + 110);
    return {std::max(mainWindow.x(), left), mainWindow.y() + 100, std::max(1, width), std::max(1, height)};
}

QString SecondWindowCaption(const TCelObjCollection &main)
{
    const int32_t central = main.SecondViewportCentralBody;
    const bool body = central >= 0 && size_t(central) < main.AllCelObj.size();
    return TFormSecondVP::tr("Central body: %1")
        .arg(body ? QString::fromStdString(main.AllCelObj[size_t(central)].ObjName)
                  : TFormSecondVP::tr("Center of mass"));
}

TFormSecondVP::TFormSecondVP(ProgramState &state, const QComboBox &ComboBoxCelObj, const QRect &geometry,
                             QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_centralBody(ComboBoxCelObj)
    , m_viewport(std::make_unique<TViewport2D>(TViewport2D::Kind::Second, float(geometry.width()),
                                               float(geometry.height()), state.FormScale))
    , m_view(nullptr)
{
    setObjectName(QStringLiteral("FormSecondVP"));
    setGeometry(geometry);
    setFixedSize(geometry.size());
    const TViewport2D &main = state.MainViewport;
    m_viewport->BackgroundFileNr = main.BackgroundFileNr;
    m_viewport->BackgroundFolder = main.BackgroundFolder;
    m_viewport->ObjectsFolder = main.ObjectsFolder;

    auto *panel1 = new QVBoxLayout(this);
    panel1->setContentsMargins(0, 0, 0, 0);
    m_view = new ViewportWidget(*m_viewport, state.locale, this);
    m_view->setObjectName(QStringLiteral("Panel1"));
    // The second view answers no mouse: no hover readout there.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel1->addWidget(m_view);
    connect(m_view, &ViewportWidget::resized, this, &TFormSecondVP::FormResize);

    Rectangle4 = new ZoomPlate(this);
    Rectangle4->setObjectName(QStringLiteral("Rectangle4"));
    Rectangle4->setGeometry(16, 16, 80, 40);
    auto *buttons = new QHBoxLayout(Rectangle4);
    buttons->setContentsMargins(4, 2, 4, 2);
    BtnZoomIn = zoomButton(Rectangle4, QStringLiteral("Item3"), QStringLiteral("+"), tr("Zoom in"));
    BtnZoomOut = zoomButton(Rectangle4, QStringLiteral("Item4"), QStringLiteral("-"), tr("Zoom out"));
    buttons->addWidget(BtnZoomIn);
    buttons->addWidget(BtnZoomOut);
    connect(BtnZoomIn, &QToolButton::clicked, this, &TFormSecondVP::BtnZoomInClick);
    connect(BtnZoomOut, &QToolButton::clicked, this, &TFormSecondVP::BtnZoomOutClick);
    Rectangle4->raise();
}

TFormSecondVP::~TFormSecondVP()
{
    // The view shows the viewport: it goes first.
    delete m_view;
}

void TFormSecondVP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system showing the window again (after a minimise) is no new show: the view stays.
    if (event->spontaneous())
        return;
    // Shown again for the same simulation (after another tab or the close button): the copies keep the
    // trails they followed while hidden, and only the picture is drawn again.
    if (m_followsSimulation)
        redraw();
    else
        FormShow();
}

void TFormSecondVP::forgetSimulation()
{
    hide();
    m_followsSimulation = false;
}

void TFormSecondVP::FormShow()
{
    m_followsSimulation = true;
    // The view fills the window.
    m_viewport->setSize(float(width()), float(height()));
    InitializeViewport(m_state.MainViewport, *m_viewport, m_centralBody.currentIndex());
    DrawSecondViewStart(m_state.Camera, *m_viewport, AxesDrawing::InBackground, m_state.locale);
    setWindowTitle(SecondWindowCaption(m_state.collection()));
    m_view->update();
}

void TFormSecondVP::FormResize(QSize size)
{
    m_viewport->setSize(float(size.width()), float(size.height()));
    RedrawSecondView(m_state.Camera, *m_viewport, AxesDrawing::InBackground, m_state.locale);
    m_view->update();
}

void TFormSecondVP::closeEvent(QCloseEvent *event)
{
    // The window is kept for the next show.
    event->ignore();
    hide();
}

void TFormSecondVP::BtnZoomInClick()
{
    ZoomSecondView(SecondZoom::In, m_state.Camera, m_state.MainViewport, *m_viewport, m_state.SimulationData,
                   AxesDrawing::InBackground, m_state.locale);
    m_view->update();
}

void TFormSecondVP::BtnZoomOutClick()
{
    ZoomSecondView(SecondZoom::Out, m_state.Camera, m_state.MainViewport, *m_viewport, m_state.SimulationData,
                   AxesDrawing::InBackground, m_state.locale);
    m_view->update();
}

void TFormSecondVP::tick()
{
    if (!m_followsSimulation)
        return;
    if (!isVisible()) {
        FollowSecondViewTick(m_state.MainViewport, *m_viewport);
        return;
    }
    DrawSecondViewTick(m_state.Camera, m_state.MainViewport, *m_viewport);
    m_view->update();
}

void TFormSecondVP::redraw()
{
    RedrawSecondView(m_state.Camera, *m_viewport, AxesDrawing::InBackground, m_state.locale);
    m_view->update();
}
