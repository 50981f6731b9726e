#include "app/themes/UiThemes.h"

#include "app/themes/SettingFile.h"


const std::array<UiTheme, 8> &UiThemes()
{
    static const std::array<UiTheme, 8> themes{{
        {"Amakrits", "ItemSkinAmakrits", 5, "Amakrits", false},
        {"Aqua Graphite", "ItemSkinAquaGraphite", 4, "AquaGraphite", false},
        {"Blend", "ItemSkinBlend", 1, "Blend", false},
        {"Jet", "ItemSkinJet", 3, "Jet", false},
        {"Modern Dark", "ItemSkinModernDark", 6, "Modern Dark", false},
        {"Light", "ItemSkinLight", 7, "Light", false},
        {"Modern Slate Gray", "ItemSkinModernSlateGray", 8, "Win10ModernSlateGray", true},
        {"Transparent", "ItemSkinTransparent", 2, "Transparent", false},
    }};
    return themes;
}

const UiTheme *ThemeByTag(int tag)
{
    for (const UiTheme &theme : UiThemes())
        if (theme.tag == tag)
            return &theme;
    return nullptr;
}

int ThemeTagFromText(const QByteArray &text)
{
    // An editor may have saved the file with a byte-order mark.
    const QByteArray bom("\xEF\xBB\xBF");
    bool isNumber = false;
    const int tag = QString::fromUtf8(text.startsWith(bom) ? text.mid(bom.size()) : text).trimmed().toInt(&isNumber);
    return isNumber && ThemeByTag(tag) ? tag : DefaultLookTag;
}

QString StyleFilePath(const QString &userFolder) { return userFolder + QStringLiteral("/Style"); }

int ReadStoredTheme(const QString &styleFile) { return ThemeTagFromText(ReadSettingFile(styleFile)); }

bool WriteStoredTheme(const QString &styleFile, int tag) { return WriteSettingNumber(styleFile, tag); }

bool TakesCurrentTheme(ThemedWindow window, ThemeMoment moment)
{
    switch (window) {
    case ThemedWindow::Main:
        return moment == ThemeMoment::Start || moment == ThemeMoment::Change;
    case ThemedWindow::BackgroundChooser:
        return moment == ThemeMoment::Change || moment == ThemeMoment::Shown;
    case ThemedWindow::About:
    case ThemedWindow::Options:
    case ThemedWindow::ChangeVelocities:
    case ThemedWindow::Update:
        return moment == ThemeMoment::Created;
    case ThemedWindow::Help:
        return moment == ThemeMoment::Printing;
    case ThemedWindow::BatteryWarning:
        break;
    }
    return false;
}

int ThemeTagFor(ThemedWindow window, int currentTag)
{
    return window == ThemedWindow::BatteryWarning ? BlendTag : currentTag;
}
