#include "app/window/SimulationPage.h"

#include "app/widgets/DrawerStrip.h"
#include "app/widgets/ReadoutPlate.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/ControlPanel.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/ReadoutPlacement.h"
#include "app/window/ReadoutTitle.h"
#include "input/InputGrid.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

SimulationPage::SimulationPage(TViewport2D &viewport, MainMenus &menus, NumberLocale locale, QWidget *parent)
    : QWidget(parent)
    , m_view(new ViewportWidget(viewport, locale, this))
    , m_strip(MakeDrawerStrip(QStringLiteral("Rectangle1"), QStringLiteral("BtnMultiView"), this))
    , m_drawer(new ParametersDrawer(locale, this))
    , m_controls(new ControlPanel(menus, this))
    , m_pan(new PanGadget(this))
    , m_time(new TimeDisplay(this))
    , m_readout(new OrbitReadout(this))
    , m_orbitElements(new ReadoutPlate(QStringLiteral("OrbitElementsPanel"), this))
    , m_readoutTitle(new ReadoutTitle(*m_readout))
{
    setObjectName(QStringLiteral("Panel1"));
    connect(m_strip.button, &QPushButton::clicked, this,
            [this] { isDrawerOpen() ? closeDrawer() : openDrawer(); });
    // A click on the view outside the drawer closes it.
    connect(m_view, &ViewportWidget::pressed, this, [this] {
        if (isDrawerOpen())
            closeDrawer();
    });
    m_controls->move(20, 20);
    m_pan->move(20 + (m_controls->width() - m_pan->width()) / 2, 20 + m_controls->height() + 20);
    m_drawer->hide();
    // The grid grows with the text size, and the open drawer with it.
    connect(m_drawer->grid(), &TMyGrid::heightChanged, this, [this] {
        if (isDrawerOpen())
            placeDrawer();
    });
    m_readout->hide();
    m_orbitElements->hide();
    // New lines change the panel's size, and the readout may come, go or grow: the panel is placed again.
    m_orbitElements->installEventFilter(this);
    m_readout->installEventFilter(this);
    connect(m_readoutTitle, &ReadoutTitle::dragged, this, [this](QPoint topLeft) {
        m_readoutPlace = topLeft;
        placeReadout();
    });
}

bool SimulationPage::isDrawerOpen() const { return m_drawer->isVisible(); }

void SimulationPage::openDrawer()
{
    if (isDrawerOpen())
        return;
    placeDrawer();
    m_drawer->show();
    stackOverlays();
    // It slides in from behind the strip.
    auto *slide = new QPropertyAnimation(m_drawer, "pos", m_drawer);
    slide->setDuration(150);
    slide->setStartValue(QPoint(DrawerStrip::Width - m_drawer->width(), 0));
    slide->setEndValue(QPoint(DrawerStrip::Width, 0));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    emit drawerShown();
}

void SimulationPage::closeDrawer()
{
    if (!isDrawerOpen())
        return;
    // The focus would otherwise fall to whatever follows the drawer, or nowhere; the view is what the user
    // came for.
    const QWidget *focus = QApplication::focusWidget();
    const bool focusInside = !focus || m_drawer->isAncestorOf(focus);
    m_drawer->hide();
    if (focusInside)
        m_view->setFocus(Qt::OtherFocusReason);
    stackOverlays();
    emit drawerHidden();
}

void SimulationPage::applyStage(Stage stage)
{
    m_controls->applyStage(stage);
    m_pan->applyStage(stage);
    EnableIn(stage, NotRunning, {m_strip.button});
}

void SimulationPage::focusDrawerButton() { m_strip.button->setFocus(); }

void SimulationPage::resetTime()
{
    m_timeWanted = false;
    m_time->hide();
    m_time->setText(QStringLiteral("0"));
}

void SimulationPage::showTime(bool wanted)
{
    m_timeWanted = wanted;
    placeReadout();
}

void SimulationPage::showReadout(bool wanted)
{
    m_readoutWanted = wanted;
    placeReadout();
}

void SimulationPage::placeDrawer()
{
    const int room = std::max(0, width() - DrawerStrip::Width);
    m_drawer->setGeometry(DrawerStrip::Width, 0, std::min(m_drawer->preferredWidth(), room), height());
}

void SimulationPage::placeReadout()
{
    if (m_placing)
        return;
    const QScopedValueRollback<bool> placing(m_placing, true);
    m_time->adjustSize();
    const QRect area = rect().adjusted(DrawerStrip::Width, 0, 0, 0);
    std::vector<QRect> taken;
    for (const QWidget *overlay : {static_cast<QWidget *>(m_controls), static_cast<QWidget *>(m_pan)})
        if (overlay->isVisibleTo(this))
            taken.push_back(overlay->geometry());
    const int right = width() - 50;
    const QPoint usual(std::max(0, right - m_readout->width()), 10 + m_time->height() + 10);
    const int centre = usual.x() + m_readout->width() / 2 + 9;
    if (const std::optional<QRect> time = placeTime(QPoint(std::max(0, centre - m_time->width() / 2), 10), area, taken))
        taken.push_back(*time);
    // A readout the user moved keeps its place, inside the view however the view changes.
    placeReadoutClear(m_readoutPlace.value_or(usual), area, taken);
    placeOrbitElements();
}

std::optional<QRect> SimulationPage::placeTime(QPoint usual, QRect area, const std::vector<QRect> &taken)
{
    const std::optional<QPoint> at = m_timeWanted ? ClearPlace(usual, m_time->size(), area, taken) : std::nullopt;
    if (at)
        m_time->move(*at);
    m_time->setVisible(at.has_value());
    return at ? std::optional<QRect>(m_time->geometry()) : std::nullopt;
}

void SimulationPage::placeReadoutClear(QPoint wanted, QRect area, const std::vector<QRect> &taken)
{
    OrbitReadout &readout = *m_readout;
    if (!m_readoutWanted) {
        readout.move(wanted);
        readout.hide();
        return;
    }
    // A readout taller than the view's room below it ends above the view's bottom, as it always does.
    readout.fitInto(height());
    const QSize unfolded(readout.width(), readout.unfoldedHeightAt(wanted.y()));
    const QSize folded(readout.width(), readout.titleHeight());
    std::optional<QPoint> at = readout.folded() ? std::nullopt : ClearPlace(wanted, unfolded, area, taken);
    int room = readout.folded() ? std::numeric_limits<int>::max() : unfolded.height();
    if (!at) {
        at = ClearPlace(wanted, folded, area, taken);
        room = readout.folded() ? room : folded.height();
    }
    if (at) {
        readout.move(*at);
        readout.setRoom(room);
    }
    readout.setVisible(at.has_value());
}

void SimulationPage::placeOrbitElements()
{
    ReadoutPlate &panel = *m_orbitElements;
    const int top = m_pan->geometry().bottom() + 10;
    const int left = DrawerStrip::Width + 10;
    const QSize fits = panel.sizeHint();
    QRect place(left, std::max(top, height() - 10 - fits.height()), fits.width(), fits.height());
    place.setBottom(std::min(place.bottom(), height() - 10));
    // A readout the user dragged over the panel's left end may lie over it.
    const QRect readout = m_readout->geometry();
    if (m_readout->isVisible() && place.intersects(readout) && readout.left() > left + 10)
        place.setRight(readout.left() - 10);
    // Moving and resizing the panel to where it already is changes nothing and asks no new placing.
    panel.setGeometry(place);
}

bool SimulationPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool moved = type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show || type == QEvent::Hide;
    // New lines change the readout's size and it may need other room.
    if (watched == m_readout && type == QEvent::Resize)
        placeReadout();
    if (moved && (watched == m_orbitElements || watched == m_readout))
        placeOrbitElements();
    return QWidget::eventFilter(watched, event);
}

void SimulationPage::resizeEvent(QResizeEvent *)
{
    m_view->setGeometry(rect());
    m_strip.strip->setGeometry(0, 0, DrawerStrip::Width, height());
    placeDrawer();
    placeReadout();
    stackOverlays();
}

void SimulationPage::stackOverlays()
{
    const std::initializer_list<QWidget *> overlays = {m_controls, m_pan,    m_time,        m_readout,
                                                       m_readoutTitle, m_orbitElements, m_drawer, m_strip.strip};
    for (QWidget *overlay : overlays)
        overlay->raise();
    // The control panel reaches over the strip's edge: with the drawer closed it lies on top.
    if (!isDrawerOpen()) {
        m_controls->raise();
        m_pan->raise();
    }
}
