#include "app/services/UserFolders.h"

#include "render/ProgramData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char *const levels[] = {"Basic", "Intermediate", "Advanced", "My Simulations"};

void copyMissing(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

} // namespace

UserFolders::UserFolders()
    : UserFolders(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                  QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
}

UserFolders::UserFolders(const QString &dataRoot, const QString &picturesFolder)
    : m_dataRoot(dataRoot)
    , m_picturesFolder(picturesFolder)
{
}

void UserFolders::ensureActivities(const QString &sourceFolder) const
{
    for (const char *level : levels)
        QDir().mkpath(activitiesFolder() + QLatin1Char('/') + QLatin1String(level));
    if (!sourceFolder.isEmpty() && QFileInfo(sourceFolder).isDir())
        copyMissing(sourceFolder, activitiesFolder());
}

bool UserFolders::isReadOnlyLevel(const QString &folder)
{
    for (const char *level : {"Basic", "Intermediate", "Advanced"})
        if (folder.contains(QLatin1String(level), Qt::CaseInsensitive))
            return true;
    return false;
}

QString InstalledActivitiesFolder() { return ProgramData::path(QStringLiteral("Activities")); }
