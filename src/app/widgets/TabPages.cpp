#include "app/widgets/TabPages.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// Runs one of Qt's page-turning handlers with the hidden tabs disabled meanwhile, the one state Qt's
// stepping honours; their enabled state is theirs again afterwards.
template <typename Handler>
void withHiddenTabsDisabled(QTabBar &bar, Handler handle)
{
    QList<int> disabled;
    for (int i = 0; i < bar.count(); ++i) {
        if (!bar.isTabVisible(i) && bar.isTabEnabled(i)) {
            bar.setTabEnabled(i, false);
            disabled.append(i);
        }
    }
    handle();
    for (int i : disabled)
        bar.setTabEnabled(i, true);
}

class ShownTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        withHiddenTabsDisabled(*this, [&] { QTabBar::keyPressEvent(event); });
    }
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override
    {
        withHiddenTabsDisabled(*this, [&] { QTabBar::wheelEvent(event); });
    }
#endif
};

} // namespace

TabPages::TabPages(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new ShownTabBar(this));
}

void TabPages::keyPressEvent(QKeyEvent *event)
{
    withHiddenTabsDisabled(*tabBar(), [&] { QTabWidget::keyPressEvent(event); });
}
