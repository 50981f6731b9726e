#include "app/export/PictureExport.h"

#include "app/export/PageLayout.h"
#include "app/services/ClipboardService.h"
#include "app/services/PagePrintService.h"
#include "app/widgets/ViewportWidget.h"
#include "core/MessageSink.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QWidget>

#include <memory>

namespace PictureExport {

namespace {

// A printer the user chose, set to dpi, with a painter begun on it; no painter when cancelled or failed.
struct PrintJob {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
    explicit operator bool() const { return painter != nullptr; }
};

PrintJob beginJob(const QString &title, int dpi, QWidget *parent)
{
    PrintJob job;
    job.printer = PagePrintService::current().printerFor(title, parent);
    if (!job.printer)
        return job;
    job.printer->setResolution(dpi);
    job.painter = std::make_unique<QPainter>();
    if (!job.painter->begin(job.printer.get())) {
        job.painter.reset();
        InfoErrorDialog(QCoreApplication::translate("PictureExport", "The printer could not be started.").toStdString());
    }
    return job;
}

QSizeF pageSize(const QPrinter &printer) { return QSizeF(printer.width(), printer.height()); }

// Column widths (or row heights) of the grid as on screen, the first one including what lies before it.
std::vector<double> extents(const QHeaderView &header, int leading)
{
    std::vector<double> sizes;
    for (int section = 0; section < header.count(); ++section)
        sizes.push_back(header.sectionSize(section) + (section == 0 ? leading : 0));
    return sizes;
}

double sum(const std::vector<double> &sizes, std::pair<int, int> range)
{
    double total = 0;
    for (int i = range.first; i < range.second; ++i)
        total += sizes[size_t(i)];
    return total;
}

} // namespace

QImage Capture(QWidget &area)
{
    // Save as Image, Copy and Print show the simulation, not where the keyboard is.
    QList<ViewportWidget *> views = area.findChildren<ViewportWidget *>();
    if (auto *view = qobject_cast<ViewportWidget *>(&area))
        views.append(view);
    for (ViewportWidget *view : views)
        view->setFocusFrameShown(false);
    const QImage picture = area.grab().toImage();
    for (ViewportWidget *view : views)
        view->setFocusFrameShown(true);
    return picture;
}

bool PrintPicture(const QImage &picture, const QString &title, QWidget *parent)
{
    PrintJob job = beginJob(title, PictureDpi, parent);
    if (!job)
        return false;
    const QSizeF page = pageSize(*job.printer);
    job.painter->fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    job.painter->setRenderHint(QPainter::SmoothPixmapTransform);
    job.painter->drawImage(PageLayout::PictureRect(picture.size(), page), picture);
    return job.painter->end();
}

bool PrintGrid(QTableView &grid, const QString &title, QWidget *parent)
{
    PrintJob job = beginJob(title, GridDpi, parent);
    if (!job)
        return false;
    // One screen pixel prints as large as it shows on a screen of the widget's resolution.
    const double scale = double(GridDpi) / grid.logicalDpiX();
    const QSizeF page = pageSize(*job.printer) / scale;
    const QPoint cells = grid.viewport()->geometry().topLeft();
    const int headerHeight = cells.y();
    const std::vector<double> columns = extents(*grid.horizontalHeader(), cells.x());
    const std::vector<double> rows = extents(*grid.verticalHeader(), 0);
    const auto columnPages = PageLayout::SplitIntoPages(columns, page.width());
    const auto rowPages = PageLayout::SplitIntoPages(rows, page.height() - headerHeight);
    bool first = true;
    for (const auto &rowRange : rowPages) {
        for (const auto &columnRange : columnPages) {
            if (!first)
                job.printer->newPage();
            first = false;
            const int left = int(sum(columns, {0, columnRange.first}));
            const int width = int(sum(columns, columnRange));
            const int top = headerHeight + int(sum(rows, {0, rowRange.first}));
            job.painter->save();
            job.painter->scale(scale, scale);
            // The header over every page's columns, then the page's rows below it.
            grid.render(job.painter.get(), QPoint(0, 0), QRegion(left, 0, width, headerHeight));
            grid.render(job.painter.get(), QPoint(0, headerHeight),
                        QRegion(left, top, width, int(sum(rows, rowRange))));
            job.painter->restore();
        }
    }
    return job.painter->end();
}

void CopyPicture(QWidget &area) { ClipboardService::current().putImage(Capture(area)); }

bool SavePicture(const QImage &picture, const QString &path)
{
    if (picture.save(path, "PNG"))
        return true;
    InfoErrorDialog(QCoreApplication::translate("PictureExport", "The picture could not be saved as \"%1\".")
                        .arg(path)
                        .toStdString());
    return false;
}

}  // namespace PictureExport
