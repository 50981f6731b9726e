#pragma once

class QWidget;

// Where the settings dialogs open: right of the main window's control panel, 60 pixels clear of it, and
// 100 pixels below the top of the main window's client area, kept on the screen.
void PlaceBesideControlPanel(QWidget &dialog, const QWidget &controlPanel);
