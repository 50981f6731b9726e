#include "app/window/TForm1.h"

#include "app/export/ExportEntries.h"
#include "app/export/PictureExport.h"
#include "app/field/FieldPanel.h"
#include "app/services/FileDialogService.h"
#include "app/services/UserFolders.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

void TForm1::wireExport()
{
    m_export = std::make_unique<ExportEntries>(*m_menus);
    connect(m_menus->MnSaveAsImage, &QAction::triggered, this, &TForm1::MnSaveAsImageClick);
    connect(m_menus->MnPrintSim, &QAction::triggered, this, [this] { Print(QStringLiteral("sim")); });
    connect(m_menus->MnPrintGrid, &QAction::triggered, this, &TForm1::MnPrintGridClick);
    connect(m_menus->MnPrintGraphs, &QAction::triggered, this, [this] { Print(QStringLiteral("graphs")); });
    connect(m_menus->MnPrintField, &QAction::triggered, this, [this] { Print(QStringLiteral("field")); });
    connect(m_menus->MnCopyGrid, &QAction::triggered, this, &TForm1::MnCopyGridClick);
    connect(m_menus->MnCopySimulation, &QAction::triggered, this, [this] { PictureExport::CopyPicture(*m_page); });
    connect(m_menus->MnCopyGraphs, &QAction::triggered, this, [this] {
        if (QWidget *area = captureArea(QStringLiteral("graphs")))
            PictureExport::CopyPicture(*area);
    });
    connect(m_menus->MnCopyField, &QAction::triggered, this, [this] {
        if (QWidget *area = captureArea(QStringLiteral("field")))
            PictureExport::CopyPicture(*area);
    });
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == TabGraphs)
            m_export->graphsShown();
        else if (tab == TabField)
            m_export->fieldShown();
    });
}

QWidget *TForm1::captureArea(const QString &what)
{
    if (what == QStringLiteral("sim"))
        return m_page;
    if (what == QStringLiteral("graphs"))
        return TabControl1->widget(TabGraphs);
    // The field view alone, without the drawer strip over its edge, and with all its lines.
    m_fieldPanel->finishDrawing();
    return m_fieldPanel;
}

void TForm1::Print(const QString &PrintWhat)
{
    if (QWidget *area = captureArea(PrintWhat))
        PictureExport::PrintPicture(PictureExport::Capture(*area), windowTitle(), this);
}

void TForm1::MnSaveAsImageClick()
{
    const QString pictures = m_services.folders.picturesFolder();
    // A user without a pictures folder starts in the home folder.
    const QString folder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    const QString path = m_services.fileDialogs.choose(SaveImageDialog, folder, this);
    // The simulation view, whichever tab is in front.
    if (!path.isEmpty())
        PictureExport::SavePicture(PictureExport::Capture(*m_page), path);
}

void TForm1::MnPrintGridClick() { PictureExport::PrintGrid(*m_page->drawer()->grid(), windowTitle(), this); }

void TForm1::MnCopyGridClick() { PictureExport::CopyPicture(*m_page->drawer()->grid()); }
