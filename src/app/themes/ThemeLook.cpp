#include "app/themes/ThemeLook.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QWidget>

// The style sheets live in the program's library, whose resources are registered on first use.
static void registerThemeResources() { Q_INIT_RESOURCE(themes); }

namespace {

int currentTag = DefaultLookTag;

QString resourceText(const QString &path)
{
    static const bool registered = (registerThemeResources(), true);
    Q_UNUSED(registered);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Style sheets read rgba() but not #AARRGGBB.
QString styleSheetValue(const QString &value)
{
    static const QRegularExpression argb(QStringLiteral("^#[0-9a-fA-F]{8}$"));
    if (!argb.match(value).hasMatch())
        return value;
    const QColor color = QColor::fromString(value);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QColor color(const ThemeValues &values, const char *key)
{
    return QColor::fromString(values.value(QLatin1String(key)));
}

QString paletteResource(const UiTheme &theme)
{
    return QStringLiteral(":/themes/%1.palette").arg(QString::fromLatin1(theme.name).remove(QLatin1Char(' ')));
}

} // namespace

ThemeValues ParseThemeValues(const QString &paletteText)
{
    ThemeValues values;
    for (const QString &line : paletteText.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        if (trimmed.startsWith(QLatin1Char('#')) || colon <= 0)
            continue;
        values.insert(trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed());
    }
    return values;
}

QString FillStyleSheet(const QString &templateText, const ThemeValues &values)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Za-z]+)"));
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(templateText)) {
        filled += templateText.mid(done, match.capturedStart() - done);
        const QString key = match.captured(1);
        filled += values.contains(key) ? styleSheetValue(values.value(key)) : match.captured();
        done = match.capturedEnd();
    }
    return filled + templateText.mid(done);
}

QPalette ThemePalette(const ThemeValues &values)
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, const char *> roles[] = {
        {QPalette::Window, "window"},       {QPalette::WindowText, "windowText"},
        {QPalette::Base, "base"},           {QPalette::AlternateBase, "alternateBase"},
        {QPalette::Text, "text"},           {QPalette::Button, "button"},
        {QPalette::ButtonText, "buttonText"}, {QPalette::Highlight, "accent"},
        {QPalette::HighlightedText, "accentText"}, {QPalette::ToolTipBase, "tooltip"},
        {QPalette::ToolTipText, "tooltipText"}, {QPalette::Link, "link"},
        {QPalette::LinkVisited, "link"},    {QPalette::Mid, "border"},
        {QPalette::Dark, "border"},         {QPalette::PlaceholderText, "disabledText"},
    };
    for (const auto &[role, key] : roles)
        palette.setColor(role, color(values, key));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, color(values, "disabledText"));
    return palette;
}

ThemeLook LoadThemeLook(int tag)
{
    const UiTheme *theme = ThemeByTag(tag);
    if (!theme)
        return {};
    const ThemeValues values = ParseThemeValues(resourceText(paletteResource(*theme)));
    return {FillStyleSheet(resourceText(QStringLiteral(":/themes/Theme.qss")), values), ThemePalette(values),
            values.value(QStringLiteral("fontFamily"))};
}

QColor ThemeLinkColor(int tag)
{
    return ThemeByTag(tag) ? LoadThemeLook(tag).palette.color(QPalette::Link) : QPalette().color(QPalette::Link);
}

void ApplyTheme(QWidget &window, int tag)
{
    const ThemeLook look = LoadThemeLook(tag);
    // The palette first: the style sheet's own colours then win where it names them.
    window.setPalette(look.palette);
    QFont font;  // sets only the family: the rest stays inherited
    if (!look.fontFamily.isEmpty())
        font.setFamily(look.fontFamily);
    window.setFont(font);
    window.setStyleSheet(look.styleSheet);
}

int CurrentTheme() { return currentTag; }

void SetCurrentTheme(int tag) { currentTag = ThemeByTag(tag) ? tag : DefaultLookTag; }

void ApplyThemeAt(QWidget &window, ThemedWindow kind, ThemeMoment moment)
{
    if (kind == ThemedWindow::BatteryWarning || TakesCurrentTheme(kind, moment))
        ApplyTheme(window, ThemeTagFor(kind, CurrentTheme()));
}
