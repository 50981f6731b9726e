#pragma once

#include "core/DelimitedText.h"
#include "core/TCelObjCollection.h"

#include <QString>

#include <string>

// "Export Data..." and "Copy Data": the series the graphs hold as text for a spreadsheet, with the column
// headings translated.
namespace DataExport {

// The recorded series in format; the time also in days unless "Time in Seconds" is on.
std::string SeriesText(const TCelObjCollection &collection, TextTableFormat format);

// Writes text to path, replacing an older file only when the whole text has been written; a file that
// cannot be written is reported, and an older one stays as it was.
bool SaveDataFile(const std::string &text, const QString &path);

}  // namespace DataExport
