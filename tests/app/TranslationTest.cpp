#include "MainWindowFixture.h"

#include "app/activities/PageInLanguage.h"
#include "app/dialogs/ChangeVelocities.h"
#include "app/dialogs/FormOptions.h"
#include "app/language/Languages.h"
#include "app/language/Translations.h"
#include "app/window/ControlPanel.h"
#include "app/window/MainMenus.h"
#include "core/BodyTableChecks.h"
#include "core/UserText.h"
#include "field/FieldReadout.h"
#include "graphs/GraphsRect.h"
#include "graphs/MyCharts.h"
#include "input/InputGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <utility>

namespace {

// What a translator must keep of its source: the markers %1 ... %99 (in any order, each as often) and the
// line breaks.
QStringList keptParts(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+|\\n|\\r"));
    QStringList parts;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        parts.append(it.next().captured());
    parts.sort();
    return parts;
}

// The text of the element the reader is at, with the characters lupdate writes as <byte value="xd"/> (a
// "\r" line break) and the plural forms' text.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).toString().remove(0, 1).toInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return text;
}

// The sources of a .ts file whose finished or unfinished translation keeps other markers or line breaks.
QStringList placeholderMismatches(const QByteArray &ts)
{
    QStringList mismatches;
    QXmlStreamReader xml(ts);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = elementText(xml);
            if (!translation.isEmpty() && keptParts(translation) != keptParts(source))
                mismatches.append(source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return mismatches;
}

TEST(TranslationFiles, ThePlaceholderCheckFindsAMissingMarkerAndALostLineBreak)
{
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>BodyChecks</name>
<message><source>%1 of %2 is not a valid number.</source><translation>%2 von %1: keine Zahl.</translation></message>
<message><source>%1 of %2 must be greater than zero.</source><translation>%1 muss größer als null sein.</translation></message>
<message><source>Mass of every body rounds to zero.<byte value="xd"/>At least one.</source><translation>Jede Masse ist null. Mindestens eine.</translation></message>
<message><source>Untitled</source><translation type="unfinished"></translation></message>
</context>
</TS>)";
    EXPECT_EQ(placeholderMismatches(ts), QStringList({QStringLiteral("%1 of %2 must be greater than zero."),
                                                      QStringLiteral("Mass of every body rounds to zero.\rAt least one.")}));
}

TEST(TranslationFiles, EveryTranslationKeepsThePlaceholdersAndLineBreaksOfItsSource)
{
    for (const Language &language : Languages) {
        if (QLatin1String(language.tag) == QLatin1String(EnglishTag))
            continue;
        QFile ts(QStringLiteral(ZENTAVO_SOURCE_DIR "/translations/zentavo_%1.ts").arg(QLatin1String(language.tag)));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
        const QByteArray text = ts.readAll();
        EXPECT_GT(text.count("<message"), 200) << "the file holds the program's texts";
        EXPECT_EQ(placeholderMismatches(text), QStringList()) << language.tag;
    }
}

struct DesktopCase {
    QStringList uiLanguages;
    const char *expected;
};

TEST(Languages, TheDesktopsFirstLanguageTheProgramSpeaksIsChosen)
{
    const DesktopCase cases[] = {
        {{"de-DE", "en-US"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},  // the nearest the program has
        {{"fr-CA"}, "fr"},
        {{"es"}, "es"},
        {{"nl-NL", "es-MX", "de"}, "es"},  // Dutch is skipped, Spanish comes before German
        {{"en-GB", "de-DE"}, "en"},
        {{"ja-JP"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const DesktopCase &c : cases)
        EXPECT_EQ(DesktopLanguage(c.uiLanguages), QLatin1String(c.expected)) << c.uiLanguages.join(',').toStdString();
}

TEST(Languages, TheStoredChoiceOverridesTheDesktopUnlessItNamesNoLanguageOfTheProgram)
{
    TempFolder folder;
    const QString file = LanguageFilePath(QString::fromStdString(folder.path().string()));
    EXPECT_EQ(ReadStoredLanguage(file), QString()) << "missing: the desktop's";
    EXPECT_EQ(ChosenLanguage(ReadStoredLanguage(file), {"fr-FR"}), "fr");
    ASSERT_TRUE(WriteStoredLanguage(file, QStringLiteral("pt_BR")));
    EXPECT_EQ(ChosenLanguage(ReadStoredLanguage(file), {"fr-FR"}), "pt_BR");
    ASSERT_TRUE(WriteStoredLanguage(file, QStringLiteral("en")));
    EXPECT_EQ(ChosenLanguage(ReadStoredLanguage(file), {"fr-FR"}), "en");
    for (const char *damaged : {"klingon", "de\nfr", ""}) {
        TempFolder::write(file.toStdString(), damaged);
        EXPECT_EQ(ChosenLanguage(ReadStoredLanguage(file), {"fr-FR"}), "fr") << damaged;
    }
    EXPECT_FALSE(WriteStoredLanguage(QStringLiteral("/nonexistent-folder/Language"), QStringLiteral("de")));
}

TEST(PageInLanguage, TheTranslationBesideThePageWhenItExistsOtherwiseThePage)
{
    TempFolder folder;
    const auto path = [&](const char *name) { return QString::fromStdString(folder.file(name)); };
    for (const char *name : {"EarthMoon.html", "EarthMoon.de.html", "Hint1.html", "Hint1.pt_BR.html", "Old.htm",
                             "Old.fr.htm", "Help.fr.html"})
        TempFolder::write(folder.file(name), "<html></html>");
    QDir(path("")).mkdir(QStringLiteral("EarthMoon.es.html"));  // a folder is no page
    EXPECT_EQ(PageInLanguage(path("EarthMoon.html"), "de"), path("EarthMoon.de.html"));
    EXPECT_EQ(PageInLanguage(path("EarthMoon.html"), "fr"), path("EarthMoon.html"));
    EXPECT_EQ(PageInLanguage(path("EarthMoon.html"), "es"), path("EarthMoon.html"));
    EXPECT_EQ(PageInLanguage(path("EarthMoon.html"), "en"), path("EarthMoon.html"));
    EXPECT_EQ(PageInLanguage(path("Hint1.html"), "pt_BR"), path("Hint1.pt_BR.html"));
    EXPECT_EQ(PageInLanguage(path("Old.htm"), "fr"), path("Old.fr.htm"));
    // The English page need not exist for its translation to be found (Help.html of another folder).
    EXPECT_EQ(PageInLanguage(path("Help.html"), "fr"), path("Help.fr.html"));
    // A name without a suffix, and one whose only dot is in a folder's name, are kept.
    EXPECT_EQ(PageInLanguage(path("README"), "de"), path("README"));
    EXPECT_EQ(PageInLanguage(QStringLiteral("../a.b/page"), "de"), QStringLiteral("../a.b/page"));
}

// Stands for a translation file: a few texts of the window and of core in German.
class GermanTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const std::map<std::pair<QString, QString>, QString> texts{
            {{"FileCommands", "Untitled"}, "Unbenannt"},
            {{"MainMenus", "Open..."}, QString::fromUtf8("Öffnen...")},
            {{"MainMenus", "Language"}, "Sprache"},
            {{"ControlPanel", "Zoom in"}, QString::fromUtf8("Vergrößern")},
            {{"BodyChecks", "%1 of %2 is not a valid number."}, QString::fromUtf8("%1 von %2 ist keine gültige Zahl.")},
            {{"BodyChecks", "Mass"}, "Masse"},
            {{"TMyGrid", "Col"}, "Farbe"},
            {{"TMyGrid", "C"}, "Zentrum"},
            {{"GraphsRect", "Speed"}, "Geschwindigkeit"},
            {{"TFormChangeVel", "Velocity of"}, "Geschwindigkeit von"},
            {{"TFormChangeVel", "Update velocity"}, QString::fromUtf8("Geschwindigkeit übernehmen")},
            {{"TOptionsForm", "Time between drawing (s)"}, "Zeit zwischen zwei Markierungen (s)"},
            {{"FieldReadout", "Distance to %1 : %2 km"}, "Abstand zu %1: %2 km"}};
        const auto found = texts.find({QLatin1String(context), QString::fromUtf8(source)});
        return found == texts.end() ? QString() : found->second;
    }
};

// German for Qt's texts and core's while it lives, as main installs a translation.
class GermanInstalled {
public:
    GermanInstalled()
    {
        QCoreApplication::installTranslator(&m_german);
        InstallTextTranslator([](const char *context, const char *source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    }
    ~GermanInstalled()
    {
        InstallTextTranslator({});
        QCoreApplication::removeTranslator(&m_german);
    }

private:
    GermanTexts m_german;
};

QAction *menuEntry(QMenuBar &bar, const QString &text)
{
    for (QAction *menu : bar.actions())
        for (QAction *entry : menu->menu()->actions())
            if (entry->text() == text)
                return entry;
    return nullptr;
}

// With a translation installed, as main installs one, the window's texts and core's come out translated:
// the texts are wired to the translation, not only marked.
TEST_F(MainWindowTest, WithATranslationInstalledTheWindowAndCoreSpeakIt)
{
    const GermanInstalled german;
    start();
    EXPECT_EQ(window->windowTitle(), "Zentavo - Unbenannt");
    EXPECT_NE(menuEntry(*window->menuBar(), QString::fromUtf8("Öffnen...")), nullptr);
    EXPECT_EQ(simulationPage().controlPanel()->BtnZoomIn->accessibleName(), QString::fromUtf8("Vergrößern"));
    TCelObjData earth;
    earth.aName = "Earth";
    earth.aMass = "heavy";
    EXPECT_FALSE(GridDataOK({earth}, NumberLocale::point()));
    EXPECT_EQ(sink.only(), "Masse von Earth ist keine gültige Zahl.");
    window.reset();
}

// A longer label does not squeeze the numbers of Advanced Options out of sight: the dialog grows.
TEST_F(MainWindowTest, AdvancedOptionsShowsItsNumbersWholeUnderALongerLabel)
{
    const GermanInstalled german;
    start();
    TOptionsForm options(window->state(), true);
    options.show();
    const QList<QLineEdit *> edits = options.findChildren<QLineEdit *>();
    ASSERT_FALSE(edits.empty());
    for (const QLineEdit *edit : edits) {
        if (edit->isVisible()) {
            EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("6,67E-11")))
                << edit->objectName().toStdString();
        }
    }
    window.reset();
}

// The grid's headings, the charts, "Change velocities" and the field readout follow the translation too;
// a heading longer than its column's English one widens the column to fit.
TEST(Translations, TheGridChartsVelocityDialogAndFieldReadoutSpeakTheTranslation)
{
    const GermanInstalled german;
    const TMyGrid grid;
    EXPECT_EQ(grid.horizontalHeaderItem(TMyGrid::ColorCol)->text(), "Farbe");
    const QHeaderView *header = grid.horizontalHeader();
    const int margins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col : {int(TMyGrid::ColorCol), int(TMyGrid::CentralCol)}) {
        const QString heading = grid.horizontalHeaderItem(col)->text();
        EXPECT_GE(grid.columnWidth(col), QFontMetrics(header->font()).horizontalAdvance(heading) + margins) << col;
    }
    EXPECT_GT(grid.columnWidth(TMyGrid::CentralCol), 24);  // "Zentrum" is wider than the English "C" column

    TCelObjCollection bodies;
    bodies.AllCelObj.emplace_back("Earth", 0xFF0000FFu);
    bodies.AllCelObj.emplace_back("Moon", 0xFFFFFFFFu);
    GraphsRect graphs(NumberLocale::point());
    graphs.CreateCharts(bodies);
    EXPECT_EQ(graphs.speedChart()->TitleText, "Geschwindigkeit");

    const auto velocities = std::make_unique<TFormChangeVel>(bodies, NumberLocale::point());
    QStringList labels;
    for (const QLabel *label : velocities->findChildren<QLabel *>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains("Geschwindigkeit von")) << labels.join(QLatin1Char('|')).toStdString();
    // A longer caption widens its button instead of being cut.
    velocities->show();
    const QPushButton &update = *velocities->BtnUpdate;
    EXPECT_GE(update.width(), update.sizeHint().width()) << update.text().toStdString();

    FieldModel field;
    field.W = 800.0f;
    field.H = 600.0f;
    field.metresPerPixel = 1e6;
    field.addBody("Earth", {400.0f, 300.0f}, 5.97e24f, 40.0f, 4.0f, DefaultG);
    EXPECT_EQ(FieldReadoutAt(field, TCollectionOptions{}, {400.0f, 400.0f}, NumberLocale::point()),
              std::vector<std::string>{"Abstand zu Earth: 1.00E5 km"});
}

// "Language": the desktop's entry first, then each language in itself; a choice is stored for the next
// start, told once, and ticked again at the next start.
TEST_F(MainWindowTest, ALanguageChoiceIsKeptForTheNextStartAndTold)
{
    ASSERT_TRUE(QDir().mkpath(folders.userFolder()));
    start();
    QActionGroup &entries = *window->menus().LanguageEntries;
    QStringList names;
    for (QAction *entry : entries.actions())
        names.append(entry->text());
    ASSERT_EQ(names.size(), 6);
    EXPECT_TRUE(names.first().startsWith("Desktop Language (")) << names.first().toStdString();
    EXPECT_EQ(names.mid(1), QStringList({"English", "Deutsch", QString::fromUtf8("Español"),
                                         QString::fromUtf8("Français"), QString::fromUtf8("Português (Brasil)")}));
    EXPECT_TRUE(entries.actions().first()->isChecked()) << "nothing stored: the desktop's";
    EXPECT_NE(menuEntry(*window->menuBar(), "Language"), nullptr) << "in the Miscellaneous menu";

    entries.actions().at(2)->trigger();
    EXPECT_EQ(sink.only(), "The language changes the next time Zentavo starts.");
    EXPECT_EQ(ReadStoredLanguage(LanguageFilePath(folders.userFolder())), "de");
    entries.actions().at(2)->trigger();
    EXPECT_EQ(sink.messages.size(), 1u) << "the same choice again tells nothing";

    window.reset();
    start();
    EXPECT_TRUE(window->menus().LanguageEntries->actions().at(2)->isChecked());
    EXPECT_EQ(window->windowTitle(), "Zentavo - Untitled") << "the running program keeps its language";
}

TEST_F(MainWindowTest, ALanguageChoiceTheUserFolderCannotKeepIsReported)
{
    start();  // the user folder was never made
    window->menus().LanguageEntries->actions().at(3)->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().kind, MessageSink::Kind::Error);
    EXPECT_EQ(ReadStoredLanguage(LanguageFilePath(folders.userFolder())), QString());
}

// The program's translations are built into the data folder and load for their language; Qt's own make
// its dialogs' buttons speak it.
TEST(Translations, TheBuiltTranslationsAndQtsOwnLoadForALanguage)
{
    QObject owner;
    InstallTranslations(QStringLiteral("de"), ProgramTranslationsFolder(), owner);
    EXPECT_EQ(owner.findChildren<QTranslator *>().size(), 2);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    InstallTextTranslator({});
}

} // namespace
