// Printing, copying and saving as a picture: the page layout, real printing into PDF files read back with
// poppler's tools, and the File menu entries of the main window.

#include "MainWindowFixture.h"

#include "app/export/PageLayout.h"
#include "app/export/PictureExport.h"
#include "app/field/FieldPanel.h"
#include "app/field/FieldTabControl.h"
#include "app/services/PagePrintService.h"
#include "app/widgets/ViewportWidget.h"
#include "app/window/MainMenus.h"
#include "app/window/ParametersDrawer.h"
#include "app/window/SimulationPage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Answers the print dialog: a printer writing a PDF file on the given page, or a cancel.
class PdfPrinter : public PagePrintService {
public:
    PdfPrinter(QString file, QPageSize page, QPageLayout::Orientation orientation = QPageLayout::Portrait)
        : m_file(std::move(file)), m_page(std::move(page)), m_orientation(orientation)
    {
        install(this);
    }
    ~PdfPrinter() override { install(nullptr); }
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        if (cancel)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        printer.setPageSize(m_page);
        printer.setPageOrientation(m_orientation);
        printableArea = printer.pageLayout().paintRect(QPageLayout::Point);
        return true;
    }
    bool cancel = false;
    int asked = 0;
    QRectF printableArea;  // points

private:
    QString m_file;
    QPageSize m_page;
    QPageLayout::Orientation m_orientation;
};

QString tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages" and "Title" of the PDF file as pdfinfo reports them.
QString pdfInfo(const QString &pdf, const QString &key)
{
    for (const QString &line : tool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// The first page drawn at 72 dpi, one pixel per point.
QImage firstPage(const QString &pdf)
{
    const QString prefix = pdf + QStringLiteral("-page");
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The bounding box of the page's dark pixels.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

void expectNear(const QRectF &actual, const QRectF &expected)
{
    // pdftoppm rounds the picture's edges to whole pixels.
    EXPECT_NEAR(actual.left(), expected.left(), 1.5);
    EXPECT_NEAR(actual.top(), expected.top(), 1.5);
    EXPECT_NEAR(actual.right(), expected.right(), 1.5);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1.5);
}

struct LayoutCase {
    const char *name;
    QSizeF picture;
    QSizeF page;
    QRectF expected;
};

class PageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, PictureKeepsItsProportionsInTheTopLeftCorner)
{
    const LayoutCase &c = GetParam();
    const QRectF rect = PageLayout::PictureRect(c.picture, c.page);
    EXPECT_NEAR(rect.left(), c.expected.left(), 1e-9);
    EXPECT_NEAR(rect.top(), c.expected.top(), 1e-9);
    EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PageLayoutTest,
    ::testing::Values(LayoutCase{"WideFillsTheWidth", {1600, 900}, {2000, 3000}, {0, 0, 2000, 1125}},
                      LayoutCase{"TallFillsTheHeight", {400, 1000}, {2000, 3000}, {0, 0, 1200, 3000}},
                      LayoutCase{"SquareFillsTheWidth", {500, 500}, {2000, 3000}, {0, 0, 2000, 2000}},
                      LayoutCase{"NearlySquareTallStaysOnANarrowPage", {900, 1000}, {2000, 3000}, {0, 0, 2000, 2000.0 / 0.9}},
                      LayoutCase{"WideStaysOnALandscapePage", {1200, 1000}, {3000, 2000}, {0, 0, 2400, 2000}},
                      LayoutCase{"EmptyPictureNothing", {0, 100}, {2000, 3000}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageLayout, SplitsItemsIntoPagesInOrder)
{
    using Pages = std::vector<std::pair<int, int>>;
    EXPECT_EQ(PageLayout::SplitIntoPages({10, 20, 30}, 100), (Pages{{0, 3}}));
    EXPECT_EQ(PageLayout::SplitIntoPages({40, 40, 40, 40, 40}, 100), (Pages{{0, 2}, {2, 4}, {4, 5}}));
    EXPECT_EQ(PageLayout::SplitIntoPages({30, 150, 30}, 100), (Pages{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(PageLayout::SplitIntoPages({50, 50}, 100), (Pages{{0, 2}}));
    EXPECT_TRUE(PageLayout::SplitIntoPages({}, 100).empty());
}

class PrintedPicture : public ::testing::Test {
protected:
    QString pdf() const { return QString::fromStdString(temp.file("printed.pdf")); }
    TempFolder temp;
};

TEST_F(PrintedPicture, WideCaptureFillsThePageWidthTallOneTheHeight)
{
    for (const QSize size : {QSize(1600, 600), QSize(300, 900)}) {
        SCOPED_TRACE(size.width());
        QImage capture(size, QImage::Format_RGB32);
        capture.fill(Qt::black);
        PdfPrinter printer(pdf(), QPageSize(QPageSize::A4));
        ASSERT_TRUE(PictureExport::PrintPicture(capture, QStringLiteral("Zentavo - Test"), nullptr));
        EXPECT_EQ(pdfInfo(pdf(), QStringLiteral("Pages")), QStringLiteral("1"));
        EXPECT_EQ(pdfInfo(pdf(), QStringLiteral("Title")), QStringLiteral("Zentavo - Test"));
        const QRectF area = printer.printableArea;
        const QRectF expected = PageLayout::PictureRect(size, area.size()).translated(area.topLeft());
        if (size.width() > size.height())
            EXPECT_DOUBLE_EQ(expected.width(), area.width());
        else
            EXPECT_DOUBLE_EQ(expected.height(), area.height());
        expectNear(inkBox(firstPage(pdf())), expected);
    }
}

TEST_F(PrintedPicture, CancellingTheDialogPrintsNothing)
{
    PdfPrinter printer(pdf(), QPageSize(QPageSize::A4));
    printer.cancel = true;
    QImage capture(200, 100, QImage::Format_RGB32);
    EXPECT_FALSE(PictureExport::PrintPicture(capture, QStringLiteral("Zentavo"), nullptr));
    EXPECT_EQ(printer.asked, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

class ExportEntriesTest : public MainWindowTest {
protected:
    // The nine entries as enabled now, in menu order.
    std::vector<bool> enabled()
    {
        MainMenus &m = window->menus();
        std::vector<bool> states;
        for (QAction *a : {m.MnSaveAsImage, m.MnPrintSim, m.MnCopySimulation, m.MnPrintGrid, m.MnCopyGrid,
                           m.MnPrintGraphs, m.MnCopyGraphs, m.MnPrintField, m.MnCopyField})
            states.push_back(a->isEnabled());
        return states;
    }
    void prepare()
    {
        typeSunAndEarth();
        QTest::mouseClick(simulationPage().drawer()->okButton(), Qt::LeftButton);
        ASSERT_TRUE(window->state().SimulationPrepared);
    }
    void showTab(int tab)
    {
        tabs().setTabVisible(tab, true);
        tabs().setTabEnabled(tab, true);
        tabs().setCurrentIndex(tab);
    }
    static constexpr int Graphs = 2, Field = 3;
};

using States = std::vector<bool>;
constexpr bool o = false, X = true;

TEST_F(ExportEntriesTest, EntriesFollowNewOkTheTabsARunAndOpen)
{
    start();
    EXPECT_EQ(enabled(), (States{o, o, o, o, o, o, o, o, o}));
    prepare();
    EXPECT_EQ(enabled(), (States{X, X, X, X, X, o, o, o, o}));
    showTab(Field);
    showTab(Graphs);
    EXPECT_EQ(enabled(), (States{X, X, X, X, X, X, X, X, X}));
    tabs().setCurrentIndex(0);
    window->menus().ActionStartStop->trigger();
    EXPECT_EQ(enabled(), (States{o, o, o, o, o, o, o, o, o}));
    window->menus().ActionStartStop->trigger();
    EXPECT_EQ(enabled(), (States{X, X, X, X, X, o, o, X, X}));
    simulationPage().drawerButton()->click();
    EXPECT_EQ(enabled(), (States{o, o, o, X, X, o, o, X, X}));
    sink.answers.push_back(MessageSink::Answer::Discard);
    window->menus().ActionNewSim->trigger();
    EXPECT_EQ(enabled(), (States{o, o, o, o, o, o, o, o, o}));
    dialogs.answers = {QStringLiteral(ZENTAVO_EXAMPLES_DIR "/SunEarthMoon.simx")};
    window->menus().ActionOpen->trigger();
    EXPECT_EQ(enabled(), (States{o, o, o, X, X, o, o, o, o}));
    EXPECT_EQ(window->menus().MnPrintSim->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(ExportEntriesTest, PrintSimulationWindowPrintsTheViewUnderTheCaption)
{
    start();
    prepare();
    const QString pdf = tempPath(QStringLiteral("sim.pdf"));
    PdfPrinter printer(pdf, QPageSize(QPageSize::A4), QPageLayout::Landscape);
    window->menus().MnPrintSim->trigger();
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Zentavo - Untitled"));
    // The view's black background, scaled into the top-left corner with the page's proportions.
    const QSize view = simulationPage().size();
    const QRectF area = printer.printableArea;
    expectNear(inkBox(firstPage(pdf)), PageLayout::PictureRect(view, area.size()).translated(area.topLeft()));
}

TEST_F(ExportEntriesTest, SaveAsImageSavesTheSimulationViewFromAnyTab)
{
    start();
    prepare();
    // The view's focus frame shows where the keyboard is on screen, never in a picture of the view.
    focusMainWindow();
    simulationPage().view()->setFocus();
    ASSERT_TRUE(simulationPage().view()->hasFocus());
    const QImage onScreen = PictureExport::Capture(simulationPage());
    showTab(Graphs);
    const QString png = tempPath(QStringLiteral("view.png"));
    dialogs.answers = {png};
    window->menus().MnSaveAsImage->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].first, SaveImageDialog.filter);
    EXPECT_EQ(dialogs.asked[0].second, folders.picturesFolder());
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), onScreen.convertToFormat(QImage::Format_RGB32));

    // A folder that cannot be written is said, not passed over.
    dialogs.answers = {tempPath(QStringLiteral("missing/view.png"))};
    window->menus().MnSaveAsImage->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
}

TEST_F(ExportEntriesTest, CopyEntriesPutTheirAreaOnTheClipboard)
{
    start();
    prepare();
    showTab(Field);
    RecordingClipboard clipboard;
    window->menus().MnCopySimulation->trigger();
    window->menus().MnCopyGrid->trigger();
    window->menus().MnCopyField->trigger();
    ASSERT_EQ(clipboard.pictures.size(), 3u);
    EXPECT_EQ(clipboard.pictures[0].size(), simulationPage().size());
    EXPECT_EQ(clipboard.pictures[1].size(), grid().size());
    EXPECT_EQ(clipboard.pictures[2].size(), tabs().widget(Field)->size());
    // The field view alone: not the drawer strip that lies over its left edge in the tab.
    const auto rgb = [](const QImage &picture) { return picture.convertToFormat(QImage::Format_RGB32); };
    const QImage fieldAlone = rgb(PictureExport::Capture(window->fieldTab().panel()));
    ASSERT_NE(rgb(PictureExport::Capture(*tabs().widget(Field))), fieldAlone);
    EXPECT_EQ(rgb(clipboard.pictures[2]), fieldAlone);
}

TEST_F(ExportEntriesTest, GridPrintsOnOnePageOrSplitsOverSmallPages)
{
    start();
    prepare();
    const QString wide = tempPath(QStringLiteral("wide.pdf"));
    {
        PdfPrinter printer(wide, QPageSize(QPageSize::A3), QPageLayout::Landscape);
        window->menus().MnPrintGrid->trigger();
    }
    EXPECT_EQ(pdfInfo(wide, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(pdfInfo(wide, QStringLiteral("Title")), QStringLiteral("Zentavo - Untitled"));
    EXPECT_FALSE(inkBox(firstPage(wide)).isEmpty());

    const QString small = tempPath(QStringLiteral("small.pdf"));
    {
        PdfPrinter printer(small, QPageSize(QPageSize::A6));
        window->menus().MnPrintGrid->trigger();
    }
    EXPECT_GT(pdfInfo(small, QStringLiteral("Pages")).toInt(), 1);
    EXPECT_FALSE(inkBox(firstPage(small)).isEmpty());
}

} // namespace
