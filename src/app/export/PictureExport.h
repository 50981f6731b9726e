#pragma once

#include <QImage>
#include <QString>

class QTableView;
class QWidget;

// Printing, copying and saving what the main window shows: always a capture of the area as painted on
// screen, never a drawing made again for the printer.
namespace PictureExport {

constexpr int PictureDpi = 1200;
constexpr int GridDpi = 400;

// The area and its children as painted, at the screen's scale (device pixels); works on a hidden tab too.
QImage Capture(QWidget &area);

// Asks for a printer and prints picture on one white page, scaled into the page's top-left corner with
// its proportions kept, at PictureDpi; title names the job. False when cancelled or not printed.
bool PrintPicture(const QImage &picture, const QString &title, QWidget *parent);

// Asks for a printer and prints the grid's cells with the header above them at GridDpi, as large as on
// screen, over as many pages as they need (columns across, then rows down).
bool PrintGrid(QTableView &grid, const QString &title, QWidget *parent);

// The capture of area on the clipboard.
void CopyPicture(QWidget &area);

// Writes picture as a PNG file; a file that cannot be written is reported.
bool SavePicture(const QImage &picture, const QString &path);

}  // namespace PictureExport
