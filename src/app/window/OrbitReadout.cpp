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
    setViewportMargins(0, TitleHeight, 0, 0);
    resize(PanelWidth, 113 + TitleHeight);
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
    m_lineCount = int(std::max<qsizetype>(1, texts.size()));
    m_viewportHeight = viewportHeight;
    resize(std::max(PanelWidth, widest + 24), height());
    fitHeight();
}

void OrbitReadout::fitInto(int viewportHeight)
{
    m_viewportHeight = viewportHeight;
    fitHeight();
}

void OrbitReadout::setFolded(bool folded)
{
    m_folded = folded;
    fitHeight();
}

// The title line above the text; the text's height, as the readout always had it, ends 10 pixels above the
// view's bottom.
void OrbitReadout::fitHeight()
{
    if (m_folded) {
        resize(width(), TitleHeight);
        return;
    }
    const float textHeight = float(QFontMetrics(font()).lineSpacing() * m_lineCount);
    const float height = OrbitDataPanelHeight(textHeight, float(m_viewportHeight - TitleHeight), float(y()));
    resize(width(), TitleHeight + std::max(20, int(height)));
}
