#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The eight UI themes: their menu entries, the tags stored in the per-user file "Style", the rule of which
// window takes the current theme at which moment, and the reading and writing of that file. Plain data
// and functions, so that a test can check them without a window.
struct UiTheme {
    const char *menuText;   // the entry under "Change UI Theme"
    const char *component;  // the entry's object name
    int tag;                // the number stored in the file
    const char *name;       // the theme's own name; its palette is ":/themes/<name without spaces>.palette"
    bool hiddenEntry;       // selectable through the file only
};

inline constexpr int DefaultLookTag = 0;  // no theme: the platform's own look
inline constexpr int BlendTag = 1;

// In menu order.
const std::array<UiTheme, 8> &UiThemes();
// The theme of a tag, nullptr for any number outside 1..8.
const UiTheme *ThemeByTag(int tag);

// The tag a theme file's text names: a whole number 1..8 (surrounding white space and a byte-order mark
// allowed); anything else, text, an empty file, 0 or 9, gives DefaultLookTag.
int ThemeTagFromText(const QByteArray &text);

QString StyleFilePath(const QString &userFolder);
// The stored tag; DefaultLookTag when the file is missing, unreadable or malformed.
int ReadStoredTheme(const QString &styleFile);
// Creates or replaces the file with the tag as decimal text, without ever creating its folder (the folder
// of the activities). False when it could not be written.
bool WriteStoredTheme(const QString &styleFile, int tag);

// The windows that carry a theme, and the moments at which they take the main window's current one: the
// main window at start and at each change, the chooser at each change and when shown, the dialogs when
// created, the help window when it prints. The activity hint window takes none: it keeps the default look.
enum class ThemedWindow {
    Main,
    BackgroundChooser,
    About,
    Options,
    ChangeVelocities,
    Update,
    Help,
    BatteryWarning
};
enum class ThemeMoment { Start, Change, Shown, Created, Printing };
bool TakesCurrentTheme(ThemedWindow window, ThemeMoment moment);
// The tag a window shows at a moment it takes a theme: the current one, except the battery warning,
// which always shows "Blend".
int ThemeTagFor(ThemedWindow window, int currentTag);
