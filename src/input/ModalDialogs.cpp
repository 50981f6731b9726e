#include "input/ModalDialogs.h"

#include <QWidget>

void KeepAboveStayOnTopWindows(QWidget &dialog) { dialog.setWindowFlag(Qt::WindowStaysOnTopHint); }
