#include "app/activities/FormHelp.h"

#include "app/activities/LinkBrowser.h"
#include "app/activities/PageInLanguage.h"
#include "app/language/Languages.h"
#include "app/services/PagePrintService.h"
#include "app/services/URLOpen.h"
#include "app/themes/ThemeLook.h"
#include "core/MessageSink.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 800);
}

int rounded(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace

THelpForm::THelpForm(float formScale, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_formScale(formScale)
    , m_panel(new LinkBrowser(this))
    , m_print(new QToolButton(this))
{
    setWindowTitle(tr("Help for Zentavo"));
    m_panel->setObjectName(QStringLiteral("HtPanel1"));
    m_print->setObjectName(QStringLiteral("BtnPrintHelp"));
    m_print->setText(tr("Print"));
    auto *toolbar = new QToolBar(this);
    toolbar->addWidget(m_print);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_panel);
    connect(m_print, &QToolButton::clicked, this, &THelpForm::BtnPrintHelpClick);
    connect(m_panel, &LinkBrowser::linkClicked, this, &THelpForm::followLink);
}

QTextBrowser *THelpForm::HtPanel1() const
{
    return m_panel;
}

void THelpForm::followLink(const QString &target)
{
    if (target.startsWith(QLatin1Char('#')))
        m_panel->scrollToAnchor(target.mid(1));
    else if (IsWebAddress(target))
        TUrlOpen::Open(target);
}

bool THelpForm::loadHelp(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return false;
    m_file = file;
    m_panel->setSource(QUrl());
    m_panel->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()), QTextDocument::HtmlResource);
    return true;
}

void THelpForm::BtnPrintHelpClick()
{
    ApplyThemeAt(*this, ThemedWindow::Help, ThemeMoment::Printing);
    QFile page(m_file);
    if (!page.open(QIODevice::ReadOnly))
        return;
    PrintHtmlPage(QString::fromUtf8(page.readAll()), m_file, windowTitle(), this);
}

void THelpForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void THelpForm::FormShow()
{
    // Beside the main window's controls on the left: right edge 50 from the screen's, below the menus.
    const QRect area = screenArea();
    move(area.width() - width() - 50, rounded(100.0 * m_formScale));
}

bool MenuTutorialClick(std::unique_ptr<THelpForm> &form, const QString &dataFolder, float formScale,
                       QWidget *parent)
{
    const QString file = PageInLanguage(dataFolder + QStringLiteral("/Help/Help.html"), ProgramLanguage());
    if (!QFileInfo(file).isFile()) {
        InfoErrorDialog(THelpForm::tr("Could not find the help file.").toStdString());
        return false;
    }
    if (!form)
        form = std::make_unique<THelpForm>(formScale, parent);
    const QRect area = screenArea();
    form->setGeometry(rounded(area.width() * 0.2), rounded(area.height() * 0.2), rounded(area.width() * 0.6),
                      rounded(area.height() * 0.7));
    form->loadHelp(file);
    form->show();
    form->raise();
    return true;
}
