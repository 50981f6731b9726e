#pragma once

#include <QString>

// Where the program's own data lives: the body pictures ("Objects"), the star fields ("Background"), the
// window pictures ("Images"), the activities, the manual ("Help") and "update.ini". An installed copy keeps
// them in share/zentavo beside its bin folder; the build tree keeps them beside the executable.
namespace ProgramData {

// The data folder for an executable in executableFolder: the installed share folder when it exists,
// otherwise the executable's own folder.
QString folderFor(const QString &executableFolder);

// The data folder of the running executable.
QString folder();

// A file or folder inside the data folder, e.g. path("Objects").
QString path(const QString &relative);

}  // namespace ProgramData
