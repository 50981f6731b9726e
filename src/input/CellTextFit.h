#pragma once

#include <QFont>
#include <QString>

// How a text is shown in a narrow grid cell: smaller type first, and only when even the smallest
// legible type is too wide, an ellipsis in the middle. A number keeps its sign, its relative prefix and its
// exponent, so that what is shown never reads as another number; the whole text is then a tooltip.
struct CellTextFit {
    QFont font;
    QString shown;
    bool elided = false;
};

enum class CellTextKind { Name, Number };

// The smallest type a cell shrinks to before it elides, in pixels.
constexpr int MinCellFontPixels = 7;

CellTextFit FitCellText(const QString &text, const QFont &font, int width, CellTextKind kind);
