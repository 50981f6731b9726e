#include "app/dialogs/DialogPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceBesideControlPanel(QWidget &dialog, const QWidget &controlPanel)
{
    const QWidget *window = controlPanel.window();
    const QPoint panelRight = controlPanel.mapTo(window, QPoint(controlPanel.width(), 0));
    QPoint place = window->mapToGlobal(QPoint(panelRight.x() + 60, 100));
    if (const QScreen *screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        place.setX(std::clamp(place.x(), free.left(), std::max(free.left(), free.right() - dialog.width())));
        place.setY(std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() - dialog.height())));
    }
    dialog.move(place);
}
