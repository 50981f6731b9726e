#include "input/CellTextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

int pixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// "1.2345E-30" -> "1.2…E-30"; "123456789.5" -> "1234…89.5": the ellipsis sits among the mantissa's digits.
QString elideNumber(const QString &text, const QFontMetrics &metrics, int width)
{
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?\\d*$"));
    const QRegularExpressionMatch match = exponent.match(text);
    if (match.hasMatch() && match.capturedStart() > 0) {
        const QString tail = match.captured();
        const QString mantissa = metrics.elidedText(text.left(match.capturedStart()), Qt::ElideRight,
                                                    width - metrics.horizontalAdvance(tail));
        // Keep at least the first digit in front of the ellipsis.
        if (mantissa.size() > 2)
            return mantissa + tail;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

}  // namespace

CellTextFit FitCellText(const QString &text, const QFont &font, int width, CellTextKind kind)
{
    CellTextFit fit{font, text, false};
    fit.font.setPixelSize(pixelSize(font));
    while (QFontMetrics(fit.font).horizontalAdvance(text) > width && fit.font.pixelSize() > MinCellFontPixels)
        fit.font.setPixelSize(fit.font.pixelSize() - 1);
    const QFontMetrics metrics(fit.font);
    if (metrics.horizontalAdvance(text) <= width)
        return fit;
    fit.elided = true;
    fit.shown = kind == CellTextKind::Number ? elideNumber(text, metrics, width)
                                             : metrics.elidedText(text, Qt::ElideRight, width);
    return fit;
}
