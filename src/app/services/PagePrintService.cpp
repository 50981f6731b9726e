#include "app/services/PagePrintService.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace {

class DialogPagePrint : public PagePrintService {
public:
    void print(QTextDocument &document, const QString &title, QWidget *parent) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted)
            document.print(&printer);
    }
};

DialogPagePrint g_dialog;
PagePrintService *g_installed = nullptr;

}  // namespace

void PagePrintService::install(PagePrintService *service)
{
    g_installed = service;
}

PagePrintService &PagePrintService::current()
{
    return g_installed ? *g_installed : g_dialog;
}

void PrintHtmlPage(const QString &html, const QString &pageFile, const QString &title, QWidget *parent)
{
    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(pageFile).toString());
    document.setBaseUrl(QUrl::fromLocalFile(pageFile));
    document.setHtml(html);
    PagePrintService::current().print(document, title, parent);
}
