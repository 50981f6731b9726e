#include "app/widgets/TabPages.h"

#include <QKeyEvent>

void TabPages::keyPressEvent(QKeyEvent *event)
{
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tabKey || !(event->modifiers() & Qt::ControlModifier) || count() < 2) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    const int step = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) ? -1 : 1;
    for (int page = currentIndex(), passed = 1; passed < count(); ++passed) {
        page = (page + step + count()) % count();
        if (isTabVisible(page) && isTabEnabled(page)) {
            setCurrentIndex(page);
            break;
        }
    }
    event->accept();
}
