#include "app/export/DataExport.h"

#include "core/MessageSink.h"
#include "core/RecordedSeries.h"
#include "files/AtomicFile.h"

#include <QCoreApplication>

namespace DataExport {

namespace {

// text is marked where it is written, so that the extraction of texts sees it.
std::string translated(const char *text)
{
    return QCoreApplication::translate("DataExport", text).toStdString();
}

SeriesHeadings translatedHeadings()
{
    SeriesHeadings h;
    h.timeSeconds = translated(QT_TRANSLATE_NOOP("DataExport", "Time (s)"));
    h.timeDays = translated(QT_TRANSLATE_NOOP("DataExport", "Time (days)"));
    h.speed = translated(QT_TRANSLATE_NOOP("DataExport", "%1 speed (m/s)"));
    h.distance = translated(QT_TRANSLATE_NOOP("DataExport", "Distance %1 - %2 (km)"));
    h.acceleration = translated(QT_TRANSLATE_NOOP("DataExport", "%1 acceleration (m/s^2)"));
    h.kineticEnergy = translated(QT_TRANSLATE_NOOP("DataExport", "%1 kinetic energy (J)"));
    h.potentialEnergy = translated(QT_TRANSLATE_NOOP("DataExport", "Potential energy (J)"));
    h.totalEnergy = translated(QT_TRANSLATE_NOOP("DataExport", "Total energy (J)"));
    return h;
}

} // namespace

std::string SeriesText(const TCelObjCollection &collection, TextTableFormat format)
{
    return RecordedSeriesText(collection, !collection.Options.TimeFormatSeconds, format, translatedHeadings());
}

bool SaveDataFile(const std::string &text, const QString &path)
{
    const std::string failure = WriteFileAtomically(path.toStdString(), text);
    if (failure.empty())
        return true;
    InfoErrorDialog(QCoreApplication::translate("DataExport", "The data could not be saved as \"%1\": %2.")
                        .arg(path, QString::fromStdString(failure))
                        .toStdString());
    return false;
}

}  // namespace DataExport
