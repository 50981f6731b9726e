#include "render/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramData {

QString folderFor(const QString &executableFolder)
{
    // The relative path from the installed bin folder to the data folder comes from the build's install
    // layout, so a copy installed under any prefix finds its data.
    const QString installed = QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(ZENTAVO_DATA_FROM_BIN));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(executableFolder);
}

QString folder() { return folderFor(QCoreApplication::applicationDirPath()); }

QString path(const QString &relative) { return folder() + QLatin1Char('/') + relative; }

}  // namespace ProgramData
