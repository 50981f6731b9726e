#pragma once

#include <Qt>

class QWidget;

// Where the program's modal dialogs stand: a modal dialog blocks every other window until it is answered,
// so it stays on top as well; otherwise the windows that stay on top of the main window (the second
// viewport, the help, hint and update windows) could hide it, buttons and all. The grid's colour dialog is
// one of them, so this lives with the grid, the lowest layer with widgets.

// A dialog of the program's own: a title with only the close button, a fixed size, on top.
inline constexpr Qt::WindowFlags ModalDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::WindowStaysOnTopHint;

// A dialog Qt makes (message boxes, the file, print and colour dialogs): on top, before it is shown.
void KeepAboveStayOnTopWindows(QWidget &dialog);
