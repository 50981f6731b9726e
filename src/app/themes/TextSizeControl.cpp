#include "app/themes/TextSizeControl.h"

#include "app/services/UserFolders.h"
#include "app/themes/RadioEntries.h"
#include "app/themes/TextSize.h"

#include <QAction>
#include <QActionGroup>

namespace {

QString storedFile() { return TextSizeFilePath(UserFolders::current().userFolder()); }

} // namespace

TextSizeControl::TextSizeControl(QActionGroup &entries, QObject *parent)
    : QObject(parent)
{
    const int percent = ReadStoredTextSize(storedFile());
    ApplyTextSize(percent);
    TickEntryOf(entries, percent);
    connect(&entries, &QActionGroup::triggered, this, [](QAction *entry) {
        const int chosen = entry->data().toInt();
        ApplyTextSize(chosen);
        // Like the theme: a folder that cannot take the file leaves the choice for this run only.
        WriteStoredTextSize(storedFile(), chosen);
    });
}
