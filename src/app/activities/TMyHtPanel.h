#pragma once

#include "app/activities/LinkBrowser.h"

#include <QStringList>

// The activities' HTML viewer: shows a page from a file and reports clicked links as written without
// following them, so that the program decides what a link does. Keeps the pages shown (FileHistory) and the
// activity folder the links resolve against.
class TMyHtPanel : public LinkBrowser {
    Q_OBJECT
public:
    explicit TMyHtPanel(QWidget *parent = nullptr);

    // Loads file (relative pictures and links resolve against its folder); false when it does not exist.
    bool loadPage(const QString &file);
    // The full file name of the page on screen, empty before the first page.
    QString currentFile() const;
    // The page's HTML as it was read, for printing.
    QString pageSource() const { return m_source; }

    QStringList FileHistory;  // full file names, oldest first; the last one is on screen
    QString ActivityFolder;   // ends with "/"
    int ClickX = 0;           // last mouse-down inside the panel, whole pixels rounded half to even
    int ClickY = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_source;
};
