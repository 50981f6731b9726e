#pragma once

#include <QString>

class QLabel;
class QWidget;

// Names control for a screen reader by the label that stands before it (its text, without an ending colon,
// after context when one is given), and makes the label its buddy.
void NameByLabel(QLabel &label, QWidget &control, const QString &context = {});
