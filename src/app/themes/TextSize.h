#pragma once

#include <QByteArray>
#include <QString>

#include <array>

class QActionGroup;
class QMenu;

// The size of the program's text, for a projector at the back of the room or for low vision: a percentage
// of the platform's size, kept like the theme in a small file beside "Style" (the file "TextSize" in the
// user folder, the number alone) and applied at start and at each choice.
inline constexpr std::array<int, 4> TextSizes{100, 125, 150, 200};
inline constexpr int NormalTextSize = 100;

// The percentage a file's text names: one of TextSizes, anything else gives NormalTextSize.
int TextSizeFromText(const QByteArray &text);
QString TextSizeFilePath(const QString &userFolder);
int ReadStoredTextSize(const QString &file);
// Creates or replaces the file, never its folder. False when it could not be written.
bool WriteStoredTextSize(const QString &file, int percent);

// Scales the application's font, and so every window's text that does not fix its own size, to the
// percentage of the platform's size; the text that fixes its own size asks for ScaledTextSize.
void ApplyTextSize(int percent);
// A size in pixels or points at the current text size (at least 1).
int ScaledTextSize(int normalSize);

// The entries "100 %" ... "200 %" as one radio group, each entry's data its percentage (TickEntryOf ticks one).
QActionGroup *AddTextSizeEntries(QMenu *submenu);
