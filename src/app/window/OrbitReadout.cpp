#include "app/window/OrbitReadout.h"

#include "core/WriteOrbitData.h"

#include <QFontDatabase>

#include <algorithm>

OrbitReadout::OrbitReadout(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Memo1"));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(14);
    setFont(font);
    setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: rgba(40, 40, 40, 150);"
                                 " border: 1px solid rgba(255, 255, 255, 80); border-radius: 4px; }"));
    setWindowOpacity(0.9);
    resize(PanelWidth, 113);
}

void OrbitReadout::showLines(const std::vector<std::string> &lines, int viewportHeight)
{
    QStringList texts;
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const auto &line : lines) {
        texts << QString::fromStdString(line);
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    setPlainText(texts.join(QLatin1Char('\n')));
    const float textHeight = float(metrics.lineSpacing() * std::max<qsizetype>(1, texts.size()));
    const float height = OrbitDataPanelHeight(textHeight, float(viewportHeight), float(y()));
    resize(std::max(PanelWidth, widest + 24), std::max(20, int(height)));
}
