#include "app/widgets/ReadoutPlate.h"

#include "app/themes/TextSize.h"

#include <QEvent>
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
    applyTextSize();
    const QColor text = QColor::fromRgba(TextColour), plate = QColor::fromRgba(PlateColour);
    setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; background: rgba(%2, %3, %4, %5);"
                                 " border: 1px solid rgba(255, 255, 255, 80); border-radius: 4px; }")
                      .arg(text.name())
                      .arg(plate.red())
                      .arg(plate.green())
                      .arg(plate.blue())
                      .arg(plate.alpha()));
    setWindowOpacity(0.9);
}

void ReadoutPlate::applyTextSize()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(ScaledTextSize(14));
    setFont(font);
}

bool ReadoutPlate::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        applyTextSize();
    return QPlainTextEdit::event(event);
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
