// Writes the program's artwork beside the executable: one PNG per body preset into "Objects", the twelve
// star fields into "Background", and the main window's pictures (buttons, splash, icon) into "Images"; and the
// program icon in the sizes desktops look for, laid out as the hicolor icon theme is.
// Usage: zentavo-artwork <output folder> <icon theme folder> <icon name>

#include "BodyArt.h"
#include "ButtonArt.h"
#include "SplashArt.h"
#include "StarfieldArt.h"
#include "input/SolarSystemData.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

constexpr int BodyPictureSize = 256;
constexpr int StarfieldWidth = 1920;
constexpr int StarfieldHeight = 1080;
constexpr int StarfieldCount = 12;
constexpr int ButtonPictureSize = 64;  // twice the 32 pixels a button shows, so it stays crisp when scaled
constexpr int SplashWidth = 709;
constexpr int SplashHeight = 566;
constexpr int IconSize = 256;
constexpr int IconThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool save(const QImage &image, const QString &path, const char *format = "PNG", int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "zentavo-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

bool drawBodies(const QDir &out)
{
    bool ok = true;
    for (const TBodyPreset &preset : BodyPresets) {
        const QString name = QString::fromUtf8(preset.Name.data(), qsizetype(preset.Name.size()));
        ok &= save(drawBodyPicture(preset.Name, BodyPictureSize), out.filePath(QStringLiteral("Objects/%1.png").arg(name)));
    }
    return ok;
}

bool drawStarfields(const QDir &out)
{
    bool ok = true;
    for (int i = 1; i <= StarfieldCount; ++i)
        ok &= save(drawStarfield(i, StarfieldWidth, StarfieldHeight),
                   out.filePath(QStringLiteral("Background/Starfield%1L.jpg").arg(i)), "JPG", 88);
    return ok;
}

bool drawWindowPictures(const QDir &out)
{
    const auto file = [&](const QString &name) { return out.filePath(QStringLiteral("Images/%1.png").arg(name)); };
    bool ok = true;
    for (const ButtonPicture &button : buttonPictures())
        ok &= save(button.draw(ButtonPictureSize), file(QString::fromLatin1(button.name)));
    ok &= save(drawSplash(SplashWidth, SplashHeight), file(QStringLiteral("Splash")));
    ok &= save(drawProgramIcon(IconSize), file(QStringLiteral("Zentavo")));
    return ok;
}

bool drawIconTheme(const QDir &themeFolder, const QString &iconName)
{
    bool ok = true;
    for (const int size : IconThemeSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!themeFolder.mkpath(folder)) {
            std::fprintf(stderr, "zentavo-artwork: cannot create the folder %s in %s\n", qPrintable(folder),
                         qPrintable(themeFolder.path()));
            ok = false;
            continue;
        }
        ok &= save(drawProgramIcon(size), themeFolder.filePath(folder + QLatin1Char('/') + iconName + QStringLiteral(".png")));
    }
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: zentavo-artwork <output folder> <icon theme folder> <icon name>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char *folder : {"Objects", "Background", "Images"}) {
        if (!out.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "zentavo-artwork: cannot create the folder %s in %s\n", folder, argv[1]);
            return 1;
        }
    }
    // Not &&: every picture is drawn even after one could not be written, and all failures are named.
    const bool ok = drawBodies(out) & drawStarfields(out) & drawWindowPictures(out)
                    & drawIconTheme(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]));
    return ok ? 0 : 1;
}
