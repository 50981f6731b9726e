#include "app/themes/TextSize.h"

#include "graphs/MyCharts.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

int current = NormalTextSize;

bool isTextSize(int percent) { return std::find(TextSizes.begin(), TextSizes.end(), percent) != TextSizes.end(); }

// The platform's size, taken before the first change.
const QFont &normalFont()
{
    static const QFont font = QApplication::font();
    return font;
}

} // namespace

int TextSizeFromText(const QByteArray &text)
{
    bool isNumber = false;
    const int percent = QString::fromUtf8(text).trimmed().toInt(&isNumber);
    return isNumber && isTextSize(percent) ? percent : NormalTextSize;
}

QString TextSizeFilePath(const QString &userFolder) { return userFolder + QStringLiteral("/TextSize"); }

int ReadStoredTextSize(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > 64)
        return NormalTextSize;
    return TextSizeFromText(in.readAll());
}

bool WriteStoredTextSize(const QString &file, int percent)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QByteArray::number(percent));
    return out.commit();
}

void ApplyTextSize(int percent)
{
    const QFont &normal = normalFont();
    current = isTextSize(percent) ? percent : NormalTextSize;
    // The charts and the grid fix their own sizes: they take the scale with the font's change.
    TMyChart::setTextScale(current / 100.0);
    TMyGrid::setTextScale(current / 100.0);
    QFont scaled = normal;
    if (normal.pointSizeF() > 0)
        scaled.setPointSizeF(normal.pointSizeF() * current / 100.0);
    else
        scaled.setPixelSize(ScaledTextSize(normal.pixelSize()));
    QApplication::setFont(scaled);
    // Qt tells only the windows (and only while its event loop runs); the widgets that fix their own size
    // are told here.
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget *widget : QApplication::allWidgets())
        if (!widget->isWindow())
            QCoreApplication::sendEvent(widget, &changed);
}

int CurrentTextSize() { return current; }

int ScaledTextSize(int normalSize) { return std::max(1, int(std::lround(normalSize * current / 100.0))); }

QFont ScaledPixelFont(QFont font, int normalPixels)
{
    font.setPixelSize(ScaledTextSize(normalPixels));
    return font;
}

QActionGroup *AddTextSizeEntries(QMenu *submenu)
{
    auto *group = new QActionGroup(submenu);
    group->setExclusive(true);
    for (int percent : TextSizes) {
        QAction *entry = submenu->addAction(QObject::tr("%1 %").arg(percent));
        entry->setCheckable(true);
        entry->setData(percent);
        entry->setChecked(percent == current);
        group->addAction(entry);
    }
    return group;
}

void TickTextSizeEntry(QActionGroup &entries, int percent)
{
    for (QAction *entry : entries.actions())
        if (entry->data().toInt() == percent)
            entry->setChecked(true);
}
