#include "app/activities/ActivitesViewer.h"

#include "app/activities/ActivityHint.h"
#include "app/activities/PageInLanguage.h"
#include "app/language/Languages.h"
#include "app/services/PagePrintService.h"
#include "app/activities/TMyHtPanel.h"
#include "app/services/URLOpen.h"
#include "render/ProgramData.h"

#include <QFileInfo>
#include <QIcon>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

ActivitesViewer::ActivitesViewer(TFormActivityHint *hint, QWidget *parent)
    : QWidget(parent)
    , m_hint(hint)
    , m_panel(new TMyHtPanel(this))
    , m_back(new QToolButton(this))
    , m_print(new QToolButton(this))
{
    m_back->setObjectName(QStringLiteral("BtnBrowserBack"));
    // The artwork generator draws the back arrow into the data folder; the style's arrow stands in without it.
    const QString arrow = ProgramData::path(QStringLiteral("Images/BrowserBack.png"));
    m_back->setIcon(QFileInfo::exists(arrow) ? QIcon(arrow) : style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setToolTip(tr("Back"));
    m_print->setObjectName(QStringLiteral("BtnPrintActivity"));
    m_print->setText(tr("Print"));
    auto *toolbar = new QToolBar(this);
    toolbar->addWidget(m_back);
    toolbar->addWidget(m_print);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_panel);

    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &ActivitesViewer::TimerHTMLTimer);
    connect(m_panel, &TMyHtPanel::linkClicked, this, &ActivitesViewer::HandleUrlClick);
    connect(m_back, &QToolButton::clicked, this, &ActivitesViewer::BtnBrowserBackClick);
    connect(m_print, &QToolButton::clicked, this, &ActivitesViewer::BtnPrintActivityClick);
}

bool ActivitesViewer::showActivityPage(const QString &file)
{
    if (!QFileInfo::exists(file) || !m_panel->loadPage(PageInLanguage(file, ProgramLanguage())))
        return false;
    m_panel->FileHistory.append(m_panel->currentFile());
    m_panel->ActivityFolder = QFileInfo(file).absolutePath() + QLatin1Char('/');
    return true;
}

bool ActivitesViewer::showPagesBeside(const QString &simulationFile, PageSearch search)
{
    const QFileInfo simulation(simulationFile);
    const QString base = simulation.absolutePath() + QLatin1Char('/') + simulation.completeBaseName();
    bool shown = showActivityPage(base + QStringLiteral(".html"));
    if (search == PageSearch::HtmlThenHtm)
        shown = showActivityPage(base + QStringLiteral(".htm")) || shown;
    return shown;
}

void ActivitesViewer::clearHistory()
{
    m_panel->FileHistory.clear();
    m_panel->clear();
}

void ActivitesViewer::activate()
{
    PendingLinkFile.clear();
    m_timer.start();
}

void ActivitesViewer::deactivate()
{
    m_timer.stop();
}

void ActivitesViewer::HandleUrlClick(const QString &target)
{
    PendingLinkFile.clear();
    if (IsWebAddress(target))
        TUrlOpen::Open(target);
    // A "file:" address could reach any file on the machine; pages name their activity's files.
    else if (!target.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        PendingLinkFile = target;
}

// Pages link to their own activity's files; "../" or a link beside the folder could show any file of the
// machine, so a target must lie inside the activity folder (sub-folders included) once links are resolved.
static bool LiesInsideFolder(const QString &path, const QString &folder)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !target.isEmpty() && !root.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

void ActivitesViewer::TimerHTMLTimer()
{
    if (PendingLinkFile.isEmpty())
        return;
    // Pages link to each other by their English names; the link leads to the page in the program's language.
    const QString path = PageInLanguage(m_panel->ActivityFolder + PendingLinkFile, ProgramLanguage());
    if (QFileInfo(path).isFile() && LiesInsideFolder(path, m_panel->ActivityFolder)) {
        if (PendingLinkFile == QLatin1String("Hint1.html") || PendingLinkFile == QLatin1String("Hint2.html")) {
            m_hint->showHint(path, window());
        } else if (m_panel->loadPage(path)) {
            m_panel->FileHistory.append(m_panel->currentFile());
        }
    }
    PendingLinkFile.clear();
}

void ActivitesViewer::BtnBrowserBackClick()
{
    QStringList &history = m_panel->FileHistory;
    if (history.size() < 2)
        return;
    m_panel->loadPage(history.at(history.size() - 2));
    history.removeLast();
}

void ActivitesViewer::BtnPrintActivityClick()
{
    PrintHtmlPage(m_panel->pageSource(), m_panel->currentFile(), window()->windowTitle(), this);
}
