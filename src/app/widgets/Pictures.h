#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own pictures ("Item1" start, "Item2" stop, "Clock", "PanArrow", "Splash" ...), drawn by
// the artwork generator into the folder "Images" of the program's data folder. A missing picture gives a null
// pixmap or icon: the control then shows its text instead.
QPixmap ProgramPicture(const QString &name);
QIcon ProgramIcon(const QString &name);

// Sets the button's picture, or its fallback text when the picture is missing.
template <typename Button>
void SetButtonPicture(Button *button, const QString &name, const QString &fallbackText)
{
    const QIcon icon = ProgramIcon(name);
    button->setIcon(icon);
    button->setText(icon.isNull() ? fallbackText : QString());
}
