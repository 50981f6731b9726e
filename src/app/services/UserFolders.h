#pragma once

#include "core/ReplaceableService.h"

#include <QString>

// The per-user folders of the program: the user folder "Zentavo 3" in the user's data location (the
// chosen theme "Style", the battery warning's marker "BW") with "Activities" and its levels "Basic",
// "Intermediate" and "Advanced" (read-only content) and "My Simulations" (where the user saves), and the
// shared pictures folder. Not to be confused with the program's data folder (ProgramData), which holds
// what is installed with the program. A test installs folders with a root of its own.
class UserFolders : public ReplaceableService<UserFolders> {
public:
    // Qt's per-user generic data location and pictures location.
    UserFolders();
    UserFolders(const QString &dataRoot, const QString &picturesFolder);

    QString userFolder() const { return m_dataRoot + QStringLiteral("/Zentavo 3"); }
    QString activitiesFolder() const { return userFolder() + QStringLiteral("/Activities"); }
    QString mySimulationsFolder() const { return activitiesFolder() + QStringLiteral("/My Simulations"); }
    QString picturesFolder() const { return m_picturesFolder; }

    // Creates what is missing of the activity folders, copying the activities installed in sourceFolder
    // (when it exists) without ever replacing a file the user already has.
    void ensureActivities(const QString &sourceFolder) const;

    // The activity levels "Basic", "Intermediate" and "Advanced", of the user's activities and of those
    // installed with the program, and what lies inside them: the user may not save there. Other folders
    // are free whatever their names.
    bool isReadOnlyLevel(const QString &folder) const;

    // The folders in Qt's locations, used while no others are installed.
    static UserFolders &platformDefault();

private:
    QString m_dataRoot;
    QString m_picturesFolder;
};

// The activities installed with the program, in its data folder.
QString InstalledActivitiesFolder();
