#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// Prints an HTML page through the print dialog; the program asks the user, a test records the document.
class PagePrintService {
public:
    virtual ~PagePrintService() = default;
    // title names the print job. Cancelling the dialog or a printer failure is not reported.
    virtual void print(QTextDocument &document, const QString &title, QWidget *parent) = 0;

    // Installs service for the whole process (not owned; nullptr restores the print dialog).
    static void install(PagePrintService *service);
    static PagePrintService &current();
};

// Prints an HTML viewer's page: a separate document from the page's source, with pictures and addresses
// resolved against the page's folder as on screen, paginated for the chosen printer.
void PrintHtmlPage(const QString &html, const QString &pageFile, const QString &title, QWidget *parent);
