#pragma once

#include "core/ReplaceableService.h"

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

// The print dialog and the printer it configures; the program asks the user, a test answers in its place
// (a printer writing a PDF file, or a cancel) or records the document.
class PagePrintService : public ReplaceableService<PagePrintService> {
public:
    virtual ~PagePrintService() = default;
    // Shows the print dialog for printer; false when the user cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent);
    // Prints document on a printer the user chose; title names the job. Cancelling or a printer failure is
    // not reported.
    virtual void print(QTextDocument &document, const QString &title, QWidget *parent);

    // A high-resolution printer for one job named title, once the user has confirmed the print dialog;
    // null when the user cancelled.
    std::unique_ptr<QPrinter> printerFor(const QString &title, QWidget *parent);
    // The print dialog used while no other is installed.
    static PagePrintService &platformDefault();
};

// Prints an HTML viewer's page: a separate document from the page's source, with pictures and addresses
// resolved against the page's folder as on screen, paginated for the chosen printer.
void PrintHtmlPage(const QString &html, const QString &pageFile, const QString &title, QWidget *parent);
