#pragma once

#include "app/themes/UiThemes.h"

#include <QMap>
#include <QPalette>
#include <QString>

class QWidget;

// What a theme looks like: its palette file (":/themes/<name>.palette", lines "key: value") filled into
// the common style sheet (":/themes/Theme.qss", where @key stands for the value), a QPalette of the same
// colours for what the style sheet does not reach (text views' documents, links), and the letters' family,
// given as the window's font so that controls with a font of their own (the fixed-width readouts) keep it.
struct ThemeLook {
    QString styleSheet;  // empty for the platform's own look
    QPalette palette;
    QString fontFamily;  // empty for the platform's own
};

using ThemeValues = QMap<QString, QString>;
// "key: value" lines; '#' starts a comment line.
ThemeValues ParseThemeValues(const QString &paletteText);
// The template with every @key replaced; colours written #AARRGGBB become rgba(), which style sheets
// read. Unknown keys are left standing, so that a test can find them.
QString FillStyleSheet(const QString &templateText, const ThemeValues &values);
QPalette ThemePalette(const ThemeValues &values);

// The look of a tag; DefaultLookTag (or any number that is no theme) gives the platform's look.
ThemeLook LoadThemeLook(int tag);
// The colour of links in a theme: rich-text labels name it in their text, because a style sheet cannot
// set it and replaces the palette that carries it.
QColor ThemeLinkColor(int tag);
// Restyles the window and everything in it.
void ApplyTheme(QWidget &window, int tag);

// The main window's current theme, which windows made later copy; DefaultLookTag until one is applied.
int CurrentTheme();
void SetCurrentTheme(int tag);
// Gives a window the theme it shows at a moment it takes one (see TakesCurrentTheme), e.g. a dialog
// when it is created: ApplyThemeAt(*this, ThemedWindow::Options, ThemeMoment::Created).
void ApplyThemeAt(QWidget &window, ThemedWindow kind, ThemeMoment moment);
