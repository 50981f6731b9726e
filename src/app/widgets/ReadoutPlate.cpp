#include "app/widgets/ReadoutPlate.h"

#include <QFontDatabase>

#include <algorithm>

ReadoutPlate::ReadoutPlate(const QString &name, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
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
}

QSize ReadoutPlate::setLines(const std::vector<std::string> &lines)
{
    QStringList texts;
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const auto &line : lines) {
        texts << QString::fromStdString(line);
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    setPlainText(texts.join(QLatin1Char('\n')));
    return {std::max(MinimumWidth, widest + 24), metrics.lineSpacing() * int(std::max<qsizetype>(1, texts.size()))};
}

void ReadoutPlate::fitLines(const std::vector<std::string> &lines)
{
    const QSize text = setLines(lines);
    m_fitted = {text.width(), text.height() + 30};
    resize(m_fitted);
}

QSize ReadoutPlate::sizeHint() const { return m_fitted.isValid() ? m_fitted : QPlainTextEdit::sizeHint(); }
