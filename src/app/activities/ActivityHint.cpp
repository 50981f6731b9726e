#include "app/activities/ActivityHint.h"

#include "app/activities/TMyHtPanel.h"

#include <QShortcut>
#include <QVBoxLayout>

TFormActivityHint::TFormActivityHint(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_panel(new TMyHtPanel(this))
{
    // Made without a parent, to keep the default look, it must not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString());
    setFixedSize(640, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

void TFormActivityHint::showHint(const QString &file, const QWidget *centreOn)
{
    m_panel->loadPage(file);
    if (centreOn) {
        const QRect frame = centreOn->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}
