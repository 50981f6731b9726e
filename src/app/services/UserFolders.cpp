#include "app/services/UserFolders.h"

#include "render/ProgramData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char *const levels[] = {"Basic", "Intermediate", "Advanced", "My Simulations"};
const char *const readOnlyLevels[] = {"Basic", "Intermediate", "Advanced"};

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

// The folder as the disk has it: links and ".." resolved, where it exists.
QString resolvedFolder(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isInside(const QString &folder, const QString &outer)
{
    return folder == outer || folder.startsWith(outer + QLatin1Char('/'));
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

UserFolders &UserFolders::platformDefault()
{
    static UserFolders folders;
    return folders;
}

void UserFolders::ensureActivities(const QString &sourceFolder) const
{
    for (const char *level : levels)
        QDir().mkpath(activitiesFolder() + QLatin1Char('/') + QLatin1String(level));
    if (!sourceFolder.isEmpty() && QFileInfo(sourceFolder).isDir())
        copyMissing(sourceFolder, activitiesFolder());
}

bool UserFolders::isReadOnlyLevel(const QString &folder) const
{
    const QString chosen = resolvedFolder(folder);
    for (const QString &activities : {activitiesFolder(), InstalledActivitiesFolder()})
        for (const char *level : readOnlyLevels)
            if (isInside(chosen, resolvedFolder(activities + QLatin1Char('/') + QLatin1String(level))))
                return true;
    return false;
}

QString InstalledActivitiesFolder() { return ProgramData::path(QStringLiteral("Activities")); }
