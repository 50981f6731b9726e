#include "app/services/PagePrintService.h"

#include "input/ModalDialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

bool PagePrintService::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    KeepAboveStayOnTopWindows(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void PagePrintService::print(QTextDocument &document, const QString &title, QWidget *parent)
{
    if (const std::unique_ptr<QPrinter> printer = printerFor(title, parent))
        document.print(printer.get());
}

std::unique_ptr<QPrinter> PagePrintService::printerFor(const QString &title, QWidget *parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(title);
    if (!choosePrinter(*printer, parent))
        return nullptr;
    return printer;
}

PagePrintService &PagePrintService::platformDefault()
{
    static PagePrintService dialog;
    return dialog;
}

void PrintHtmlPage(const QString &html, const QString &pageFile, const QString &title, QWidget *parent)
{
    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(pageFile).toString());
    document.setBaseUrl(QUrl::fromLocalFile(pageFile));
    document.setHtml(html);
    PagePrintService::current().print(document, title, parent);
}
