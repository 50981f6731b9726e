// What a software centre reads: the AppStream metadata, checked by the validator the distributions use and
// against what the install holds.

#include "InstalledPrefix.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// A screenshot's address and the width and height its image element declares; a missing attribute
// reads as 0.
struct Screenshot {
    QString url;
    QSize size;
};

// The members of the metadata the tests compare with the install.
struct Metadata {
    QString id;
    QString launchable;
    QStringList binaries;
    QStringList mediatypes;
    QList<Screenshot> screenshots;
    QString newestRelease;  // the first release listed
};

// Walks every start element at any depth. id and launchable keep the last element of their name,
// while binaries, mediatypes and screenshots collect every one in document order. Of the releases,
// only the first one's version is kept.
Metadata readMetadata(const QString &file)
{
    Metadata metadata;
    QXmlStreamReader xml(readText(file));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"release") {
            if (metadata.newestRelease.isEmpty())
                metadata.newestRelease = attributes.value(QLatin1String("version")).toString();
        } else if (name == u"image") {
            const QSize size(attributes.value(QLatin1String("width")).toInt(), attributes.value(QLatin1String("height")).toInt());
            // readElementText reads up to the element's end, so the image's text becomes its
            // address.
            metadata.screenshots.append({xml.readElementText(), size});
        } else if (name == u"id") {
            metadata.id = xml.readElementText();
        } else if (name == u"launchable") {
            metadata.launchable = xml.readElementText();
        } else if (name == u"binary") {
            metadata.binaries.append(xml.readElementText());
        } else if (name == u"mediatype") {
            metadata.mediatypes.append(xml.readElementText());
        }
    }
    // A parse error fails the calling test, but whatever was read before the error is still
    // returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return metadata;
}

} // namespace

class InstalledMetadata : public InstalledProgram {
protected:
    static QString metainfo() { return prefix(QStringLiteral("share/metainfo/" ZENTAVO_APP_ID ".metainfo.xml")); }
};

TEST_F(InstalledMetadata, PassesTheValidatorWithoutErrorOrWarning)
{
    // --no-net keeps the validator from checking addresses online.
    const Finished validate = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo()});
    EXPECT_EQ(validate.status, 0) << validate.output.toStdString();
    // MultilineOption lets ^ match at each line, so any line beginning "E: " or "W: " fails the
    // test.
    EXPECT_FALSE(validate.output.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
        << validate.output.toStdString();
}

TEST_F(InstalledMetadata, NamesWhatTheInstallHolds)
{
    const Metadata metadata = readMetadata(metainfo());
    EXPECT_EQ(metadata.id, QStringLiteral(ZENTAVO_APP_ID));
    // The launchable must be the desktop entry named by the id, and that entry must be installed.
    EXPECT_EQ(metadata.launchable, metadata.id + ".desktop");
    EXPECT_TRUE(QFileInfo(prefix("share/applications/" + metadata.launchable)).isFile());
    EXPECT_EQ(metadata.binaries, (QStringList{"zentavo", "zentavo-cli"}));
    for (const QString &binary : metadata.binaries)
        EXPECT_TRUE(QFileInfo(prefix("bin/" + binary)).isExecutable()) << binary.toStdString();
    const QString fileTypes = readText(prefix("share/mime/packages/zentavo.xml"));
    EXPECT_EQ(metadata.mediatypes.size(), 2);
    // Each media type must be declared by a mime-type element in the installed file-type package.
    for (const QString &type : metadata.mediatypes)
        EXPECT_TRUE(fileTypes.contains("<mime-type type=\"" + type + "\">")) << type.toStdString();
}

TEST_F(InstalledMetadata, ScreenshotsAreTheInstalledPicturesTheBuildDrew)
{
    const Metadata metadata = readMetadata(metainfo());
    QStringList named;
    for (const Screenshot &screenshot : metadata.screenshots) {
        // The maker's site serves the installed pictures under the same names.
        const QString name = QUrl(screenshot.url).fileName();
        named.append(name);
        const QImage picture(prefix("share/zentavo/Screenshots/" + name));
        // The declared width and height must equal the picture's real size.
        EXPECT_EQ(picture.size(), screenshot.size) << name.toStdString();
    }
    EXPECT_EQ(named, (QStringList{"simulation.png", "field.png", "graphs.png"}));
    QStringList installed = QDir(prefix("share/zentavo/Screenshots")).entryList(QDir::Files);
    // entryList sorts by name, so named is sorted too, and the folder must hold exactly the listed
    // pictures.
    std::sort(named.begin(), named.end());
    EXPECT_EQ(installed, named);
}

TEST_F(InstalledMetadata, NewestReleaseIsTheBuiltVersion)
{
    EXPECT_EQ(readMetadata(metainfo()).newestRelease, QStringLiteral(ZENTAVO_VERSION));
    // gzip -dc writes the decompressed changelog to the output; its first entry must name the
    // built version.
    const Finished changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), prefix("share/doc/zentavo/changelog.gz")});
    EXPECT_TRUE(changelog.output.startsWith(QStringLiteral("zentavo (" ZENTAVO_VERSION ") "))) << changelog.output.toStdString();
}
