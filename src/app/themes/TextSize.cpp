#include "app/themes/TextSize.h"

#include "app/themes/RadioEntries.h"
#include "app/themes/SettingFile.h"

#include "graphs/MyCharts.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMenu>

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

int ReadStoredTextSize(const QString &file) { return TextSizeFromText(ReadSettingFile(file)); }

bool WriteStoredTextSize(const QString &file, int percent) { return WriteSettingNumber(file, percent); }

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

int ScaledTextSize(int normalSize) { return std::max(1, int(std::lround(normalSize * current / 100.0))); }

QActionGroup *AddTextSizeEntries(QMenu *submenu)
{
    auto *group = new QActionGroup(submenu);
    for (int percent : TextSizes)
        AddRadioEntry(*group, *submenu, QObject::tr("%1 %").arg(percent), percent)->setChecked(percent == current);
    return group;
}
