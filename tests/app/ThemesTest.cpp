#include "MainWindowFixture.h"

#include "app/activities/ActivitiesTab.h"
#include "app/activities/ActivityHint.h"
#include "app/activities/FormHelp.h"
#include "app/activities/TMyHtPanel.h"
#include "app/smallwindows/FormChooseBg.h"
#include "app/smallwindows/SmallWindows.h"
#include "app/themes/ThemeLook.h"
#include "app/themes/UiThemes.h"
#include "app/window/MainMenus.h"
#include "app/window/OrbitReadout.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"
#include "core/ColourContrast.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <algorithm>
#include <set>

namespace {

QString themeFileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

QAction *themeEntry(TForm1 &window, const char *component)
{
    for (QAction *entry : window.menus().ThemeEntries->actions())
        if (entry->objectName() == QLatin1String(component))
            return entry;
    return nullptr;
}

QStringList tickedEntries(TForm1 &window)
{
    QStringList ticked;
    for (QAction *entry : window.menus().ThemeEntries->actions())
        if (entry->isChecked())
            ticked << entry->objectName();
    return ticked;
}

// How a page viewer shows its page: the contrast of its most distinct pixel against the ground (the
// top-left pixel, in the page's margin). Edges of letters only soften a colour, so with solid blocks of
// text that pixel has the colour the page gives the text.
double shownContrast(QTextBrowser &viewer)
{
    const QImage picture = viewer.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        colours.insert(line, line + picture.width());
    }
    double most = 1.0;
    for (QRgb colour : colours)
        most = std::max(most, ContrastRatio(colour, picture.pixel(1, 1)));
    return most;
}

QString pageStyle(const QString &page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(page);
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("<style>"));
    const qsizetype to = text.indexOf(QStringLiteral("</style>"));
    return from < 0 || to < from ? QString() : text.mid(from, to - from + 8);
}

// The main window across starts: each start reads the theme file its predecessor left.
class ThemesTest : public MainWindowTest {
protected:
    ThemesTest()
    {
        SetCurrentTheme(DefaultLookTag);
        QDir().mkpath(folders.userFolder());
    }
    ~ThemesTest() override { SetCurrentTheme(DefaultLookTag); }

    QString styleFile() const { return StyleFilePath(folders.userFolder()); }
    void restart()
    {
        window.reset();
        SetCurrentTheme(DefaultLookTag);
        start();
    }
    void storeText(const QByteArray &text)
    {
        QFile file(styleFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

struct FileCase {
    const char *text;
    int tag;
};

class ThemeFileText : public ::testing::TestWithParam<FileCase> {};

TEST_P(ThemeFileText, NamesATagOnlyForAWholeNumberOfATheme)
{
    EXPECT_EQ(ThemeTagFromText(GetParam().text), GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(UiThemes, ThemeFileText,
                         ::testing::Values(FileCase{"6", 6}, FileCase{"1", 1}, FileCase{"8", 8}, FileCase{" 7\r\n", 7},
                                           FileCase{"0", 0}, FileCase{"9", 0}, FileCase{"-6", 0}, FileCase{"", 0},
                                           FileCase{"Modern Dark", 0}, FileCase{"6x", 0}, FileCase{"6.0", 0},
                                           FileCase{"\xEF\xBB\xBF" "6", 6}));

TEST(UiThemes, EightTagsEachOnceWithOnlyTheSlateGrayEntryHidden)
{
    std::set<int> tags;
    for (const UiTheme &theme : UiThemes()) {
        tags.insert(theme.tag);
        EXPECT_EQ(theme.hiddenEntry, theme.tag == 8) << theme.menuText;
        EXPECT_EQ(ThemeByTag(theme.tag), &theme);
    }
    EXPECT_EQ(tags, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ThemeByTag(0), nullptr);
    EXPECT_EQ(ThemeByTag(9), nullptr);
}

TEST(UiThemes, WhichWindowTakesTheThemeWhen)
{
    using W = ThemedWindow;
    using M = ThemeMoment;
    EXPECT_TRUE(TakesCurrentTheme(W::Main, M::Start));
    EXPECT_TRUE(TakesCurrentTheme(W::Main, M::Change));
    EXPECT_TRUE(TakesCurrentTheme(W::BackgroundChooser, M::Change));
    EXPECT_TRUE(TakesCurrentTheme(W::BackgroundChooser, M::Shown));
    for (W dialog : {W::About, W::Options, W::ChangeVelocities, W::Update}) {
        EXPECT_TRUE(TakesCurrentTheme(dialog, M::Created));
        EXPECT_FALSE(TakesCurrentTheme(dialog, M::Change));
    }
    EXPECT_TRUE(TakesCurrentTheme(W::Help, M::Printing));
    EXPECT_FALSE(TakesCurrentTheme(W::Help, M::Created));
    for (M moment : {M::Start, M::Change, M::Shown, M::Created, M::Printing})
        EXPECT_FALSE(TakesCurrentTheme(W::BatteryWarning, moment));
    EXPECT_EQ(ThemeTagFor(W::BatteryWarning, 6), BlendTag);
    EXPECT_EQ(ThemeTagFor(W::About, 6), 6);
}

TEST(UiThemes, EveryThemeFillsTheWholeStyleSheetAndLooksItsOwnWay)
{
    std::set<QString> sheets;
    for (const UiTheme &theme : UiThemes()) {
        const ThemeLook look = LoadThemeLook(theme.tag);
        ASSERT_FALSE(look.styleSheet.isEmpty()) << theme.name;
        EXPECT_FALSE(look.styleSheet.contains(QLatin1Char('@'))) << theme.name << " leaves a value unfilled";
        for (const char *control : {"QMenuBar", "QTabBar::tab", "QPushButton", "QCheckBox", "QRadioButton", "QLineEdit",
                                    "QSpinBox", "QComboBox", "QTableView", "QHeaderView::section", "QScrollBar",
                                    "QTextBrowser", "QProgressBar", "QToolTip"})
            EXPECT_TRUE(look.styleSheet.contains(QLatin1String(control))) << control;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Text, QPalette::Highlight})
            EXPECT_TRUE(look.palette.color(role).isValid()) << theme.name << " role " << role;
        sheets.insert(look.styleSheet);
    }
    EXPECT_EQ(sheets.size(), 8u);
    EXPECT_LT(LoadThemeLook(6).palette.color(QPalette::Window).lightness(), 60) << "Modern Dark is dark";
    EXPECT_GT(LoadThemeLook(7).palette.color(QPalette::Window).lightness(), 220) << "Light is light";
    EXPECT_TRUE(LoadThemeLook(DefaultLookTag).styleSheet.isEmpty());
    EXPECT_EQ(LoadThemeLook(5).fontFamily, QStringLiteral("DejaVu Serif"));
}

// Under every theme the keyboard's place shows: a focused button, edit or check box is ringed in a colour
// that stands out 3:1 from the window, the buttons and the edits, and an unfocused one is not.
TEST(UiThemes, TheFocusShowsInARingUnderEveryTheme)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("OK"));
    auto *edit = new QLineEdit(QStringLiteral("0"));
    auto *box = new QCheckBox(QStringLiteral("Graphs"));
    for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(edit), static_cast<QWidget *>(box)})
        layout->addWidget(w);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const UiTheme &theme : UiThemes()) {
        ApplyTheme(window, theme.tag);
        const QPalette palette = LoadThemeLook(theme.tag).palette;
        QFile in(QStringLiteral(":/themes/%1.palette").arg(QString::fromLatin1(theme.name).remove(QLatin1Char(' '))));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << theme.name;
        const QColor ring = QColor::fromString(ParseThemeValues(QString::fromUtf8(in.readAll())).value(QStringLiteral("focusRing")));
        ASSERT_TRUE(ring.isValid()) << theme.name;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            EXPECT_GE(ContrastRatio(ring.rgba(), palette.color(role).rgba() | 0xFF000000u), 3.0) << theme.name << " role " << role;
        for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(edit), static_cast<QWidget *>(box)}) {
            const auto ringed = [&] {
                const QImage shot = w->grab().toImage();
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, shot.height() / 2) == ring)
                        return true;
                return false;
            };
            w->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(ringed()) << theme.name << " " << w->metaObject()->className();
            window.setFocus();
            QCoreApplication::processEvents();
            EXPECT_FALSE(ringed()) << theme.name << " " << w->metaObject()->className() << " without the focus";
        }
    }
}

TEST(UiThemes, ATableWithoutAFrameKeepsNoneUnderEveryTheme)
{
    QWidget window;
    auto *framed = new QTableWidget(3, 2, &window);
    auto *bare = new QTableWidget(3, 2, &window);
    bare->setFrameShape(QFrame::NoFrame);
    window.show();
    for (const UiTheme &theme : UiThemes()) {
        ApplyTheme(window, theme.tag);
        QCoreApplication::processEvents();
        EXPECT_EQ(bare->frameWidth(), 0) << theme.name;
        EXPECT_GT(framed->frameWidth(), 0) << theme.name;
    }
}

// The parts of a page in a block of text each, under the page's own style sheet.
constexpr const char *PageParts[][2] = {
    {"link", R"(<p><a href="Next.html">&#9608;&#9608;&#9608;&#9608;</a></p>)"},
    {"heading", "<h1>&#9608;&#9608;&#9608;&#9608;</h1>"},
    {"subheading", "<h2>&#9608;&#9608;&#9608;&#9608;</h2>"},
    {"text", "<p>&#9608;&#9608;&#9608;&#9608;</p>"},
    {"level line", R"(<p class="level">&#9608;&#9608;&#9608;&#9608;</p>)"},
};

TEST(UiThemes, ActivityAndHelpPagesStayReadableUnderEveryTheme)
{
    const QString activities = QStringLiteral(ZENTAVO_ACTIVITIES_DIR);
    const QString activityStyle = pageStyle(activities + QStringLiteral("/Basic/EarthMoon.html"));
    const QString helpStyle = pageStyle(activities + QStringLiteral("/../help/Help.html"));
    ASSERT_TRUE(activityStyle.contains(QStringLiteral("h1"))) << activityStyle.toStdString();
    ASSERT_TRUE(helpStyle.contains(QStringLiteral("h1"))) << helpStyle.toStdString();
    TempFolder temp;
    int pages = 0;
    // A file of its own for each page: a viewer shows the page it has again without reading the file.
    const auto writePage = [&temp, &pages](const QString &style, const char *part) {
        const std::string file = temp.file("Page" + std::to_string(++pages) + ".html");
        TempFolder::write(file, QStringLiteral("<html><head>%1<style>body { font-size: 28px; }</style></head><body>%2</body></html>")
                                    .arg(style, QString::fromUtf8(part))
                                    .toStdString());
        return QString::fromStdString(file);
    };

    // As in the program: the activities viewer in the main window, the help window a window of its own.
    QWidget window;
    window.resize(500, 300);
    auto *viewer = new TMyHtPanel(&window);
    viewer->resize(500, 300);
    THelpForm help(1.0f, &window);
    help.resize(500, 300);
    window.show();
    help.show();
    std::vector<int> tags{DefaultLookTag};
    for (const UiTheme &theme : UiThemes())
        tags.push_back(theme.tag);
    for (int tag : tags) {
        ApplyTheme(window, tag);
        for (const auto &[name, part] : PageParts) {
            ASSERT_TRUE(viewer->loadPage(writePage(activityStyle, part)));
            ASSERT_TRUE(help.loadHelp(writePage(helpStyle, part)));
            QCoreApplication::processEvents();
            // WCAG's least contrast for text.
            EXPECT_GE(shownContrast(*viewer), 4.5) << "activity page, " << name << ", theme " << tag;
            EXPECT_GE(shownContrast(*help.HtPanel1()), 4.5) << "help page, " << name << ", theme " << tag;
        }
    }
}

TEST_F(ThemesTest, TheHintWindowKeepsTheDefaultLookWhateverTheTheme)
{
    const std::string hint = temp.file("Hint1.html");
    TempFolder::write(hint, R"(<html><body><h1>Hint</h1><p>Read the <a href="Next.html">readout</a>.</p></body></html>)");
    start();
    TFormActivityHint &form = window->activitiesTab().hint();
    const auto shownHint = [&] {
        form.showHint(QString::fromStdString(hint), window.get());
        QCoreApplication::processEvents();
        const QImage picture = form.grab().toImage();
        form.hide();
        return picture;
    };
    const QImage plain = shownHint();
    for (const UiTheme &theme : UiThemes()) {
        themeEntry(*window, theme.component)->trigger();
        const QImage themed = shownHint();
        EXPECT_TRUE(themed == plain) << theme.name << ": ground " << qPrintable(themed.pixelColor(5, 5).name())
                                     << " instead of " << qPrintable(plain.pixelColor(5, 5).name());
    }
}

TEST(UiThemes, ValuesFillTheTemplateAndTranslucentColoursBecomeRgba)
{
    const ThemeValues values = ParseThemeValues(QStringLiteral("# a comment\nbase: #80ffffff\ntext : #102030\n"));
    EXPECT_EQ(values.size(), 2);
    EXPECT_EQ(FillStyleSheet(QStringLiteral("a { background: @base; color: @text; border: @border; }"), values),
              QStringLiteral("a { background: rgba(255, 255, 255, 128); color: #102030; border: @border; }"));
}

TEST(UiThemes, TheFileIsWrittenAsTheTagAloneButNeverCreatesItsFolder)
{
    TempFolder temp;
    const QString folder = QString::fromStdString(temp.path().string());
    ASSERT_TRUE(WriteStoredTheme(StyleFilePath(folder), 6));
    EXPECT_EQ(themeFileText(StyleFilePath(folder)), QStringLiteral("6"));
    EXPECT_EQ(ReadStoredTheme(StyleFilePath(folder)), 6);
    EXPECT_FALSE(WriteStoredTheme(StyleFilePath(folder + QStringLiteral("/Zentavo 3")), 6));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Zentavo 3")));
    EXPECT_EQ(ReadStoredTheme(StyleFilePath(folder + QStringLiteral("/Zentavo 3"))), DefaultLookTag);
}

TEST_F(ThemesTest, AChosenThemeIsWrittenAsItsTagAndAppliedAtTheNextStart)
{
    start();
    EXPECT_TRUE(tickedEntries(*window).isEmpty());
    EXPECT_TRUE(window->styleSheet().isEmpty());
    const QString readoutFamily = simulationPage().readout()->font().family();
    themeEntry(*window, "ItemSkinModernDark")->trigger();
    EXPECT_EQ(simulationPage().readout()->font().family(), readoutFamily) << "the readout keeps its fixed-width letters";
    EXPECT_EQ(themeFileText(styleFile()), QStringLiteral("6"));
    EXPECT_EQ(tickedEntries(*window), QStringList{QStringLiteral("ItemSkinModernDark")});
    EXPECT_EQ(window->styleSheet(), LoadThemeLook(6).styleSheet);
    EXPECT_EQ(window->smallWindows().backgroundChooser().styleSheet(), LoadThemeLook(6).styleSheet) << "the chooser follows";

    themeEntry(*window, "ItemSkinJet")->trigger();
    EXPECT_EQ(themeFileText(styleFile()), QStringLiteral("3"));
    EXPECT_EQ(tickedEntries(*window), QStringList{QStringLiteral("ItemSkinJet")}) << "one radio group";

    themeEntry(*window, "ItemSkinModernDark")->trigger();
    restart();
    EXPECT_EQ(tickedEntries(*window), QStringList{QStringLiteral("ItemSkinModernDark")});
    EXPECT_EQ(window->styleSheet(), LoadThemeLook(6).styleSheet);
    EXPECT_LT(window->palette().color(QPalette::Window).lightness(), 60);
    EXPECT_EQ(CurrentTheme(), 6);
}

TEST_F(ThemesTest, TheHiddenSlateGrayThemeIsSelectedThroughTheFile)
{
    storeText("8");
    start();
    QAction *slate = themeEntry(*window, "ItemSkinModernSlateGray");
    ASSERT_NE(slate, nullptr);
    EXPECT_FALSE(slate->isVisible());
    EXPECT_TRUE(slate->isChecked());
    EXPECT_EQ(window->styleSheet(), LoadThemeLook(8).styleSheet);
}

TEST_F(ThemesTest, ZeroNineTextOrNoFileLeaveTheDefaultLook)
{
    for (const QByteArray &text : {QByteArray("0"), QByteArray("9"), QByteArray("Jet"), QByteArray()}) {
        storeText(text);
        restart();
        EXPECT_TRUE(window->styleSheet().isEmpty()) << text.constData();
        EXPECT_TRUE(tickedEntries(*window).isEmpty()) << text.constData();
        EXPECT_EQ(CurrentTheme(), DefaultLookTag);
    }
    QFile::remove(styleFile());
    restart();
    EXPECT_TRUE(window->styleSheet().isEmpty());
}

TEST_F(ThemesTest, AChangeDuringACellEditDropsTheHalfTypedText)
{
    start();
    TMyGrid &g = grid();
    typeCell(0, TMyGrid::MassCol, QStringLiteral("5"));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, TMyGrid::MassCol)).center());
    ASSERT_TRUE(g.isEditing());
    QLineEdit *edit = qobject_cast<QLineEdit *>(g.indexWidget(g.currentIndex()));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7.2e2"));

    themeEntry(*window, "ItemSkinLight")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.cellText(0, TMyGrid::MassCol), QStringLiteral("5"));
    EXPECT_EQ(window->styleSheet(), LoadThemeLook(7).styleSheet);

    // The name's editor, a combo box of presets, drops its text too.
    typeName(0, QStringLiteral("Sun"));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, TMyGrid::NameCol)).center());
    auto *combo = qobject_cast<QComboBox *>(g.indexWidget(g.currentIndex()));
    ASSERT_NE(combo, nullptr);
    QTest::keyClicks(combo, QStringLiteral("Jup"));
    themeEntry(*window, "ItemSkinJet")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.cellText(1, TMyGrid::NameCol), QString());
    EXPECT_EQ(g.cellText(0, TMyGrid::NameCol), QStringLiteral("Sun"));
}

} // namespace
