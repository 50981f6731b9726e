#pragma once

#include <QString>

// The per-user folders of the program: "Zentavo 3" in the user's data location with "Activities" and its
// levels "Basic", "Intermediate" and "Advanced" (read-only content) and "My Simulations" (where the user
// saves), and the shared pictures folder. Made once in main; a test gives its own root.
class UserFolders {
public:
    // Qt's per-user generic data location and pictures location.
    UserFolders();
    UserFolders(const QString &dataRoot, const QString &picturesFolder);

    QString programFolder() const { return m_dataRoot + QStringLiteral("/Zentavo 3"); }
    QString activitiesFolder() const { return programFolder() + QStringLiteral("/Activities"); }
    QString mySimulationsFolder() const { return activitiesFolder() + QStringLiteral("/My Simulations"); }
    QString picturesFolder() const { return m_picturesFolder; }

    // Creates what is missing of the activity folders, copying the activities installed in sourceFolder
    // (when it exists) without ever replacing a file the user already has.
    void ensureActivities(const QString &sourceFolder) const;

    // The activity levels "Basic", "Intermediate" and "Advanced", of the user's activities and of those
    // installed with the program, and what lies inside them: the user may not save there. Other folders
    // are free whatever their names.
    bool isReadOnlyLevel(const QString &folder) const;

private:
    QString m_dataRoot;
    QString m_picturesFolder;
};

// The activities installed with the program, in its data folder.
QString InstalledActivitiesFolder();
