/*
 * Tests what the grid widget shows and how it reacts to users. Tests on GridFixture use a grid
 * that is never shown. Tests on ShownGrid show the grid and drive it with simulated mouse clicks
 * and keys. The last two tests build their own grid: one to move the focus into and out of it
 * inside a window, the other to set a text scale. They cover layout, row limits, deleting rows,
 * the controls linked to the grid, the check for a flat field, central-body buttons, presets, the
 * colour editor, pictures and the rendered result.
 */
#include "ShownGrid.h"

#include "input/ColourDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Answers the colour dialog with a fixed colour and remembers that it was asked.
class FixedColourService : public ColourDialogService {
public:
    // The service is installed for exactly the lifetime of this object, so a stack instance limits
    // it to one test.
    explicit FixedColourService(std::optional<QColor> answer) : m_answer(answer) { install(this); }
    ~FixedColourService() override { install(nullptr); }
    // Ignores the starting colour and the parent and counts each call. An empty answer plays the
    // part of a cancelled dialog.
    std::optional<QColor> pickColour(const QColor &, QWidget *) override
    {
        ++asked;
        return m_answer;
    }
    int asked = 0;

private:
    std::optional<QColor> m_answer;
};

}  // namespace

TEST_F(GridFixture, FreshGridHasTwoDefaultRowsAndItsGeometry)
{
    // Two rows plus the header give a height of 3 × 34. The width of 642 is the sum of the
    // thirteen column widths listed below.
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 13);
    EXPECT_EQ(grid.height(), 3 * 34);
    EXPECT_EQ(grid.width(), 642);
    for (int row = 0; row < 2; ++row) {
        // A default row leaves name, mass and radius empty, puts 0 in every position and velocity,
        // and sets the scale to 1.
        EXPECT_EQ(rowTexts(row), (QStringList{"", "", "", "0", "0", "0", "0", "0", "0", "1"}));
        EXPECT_EQ(grid.cellColor(row), 0xFF808080u);
        EXPECT_TRUE(grid.picture(row).isNull());
    }
    EXPECT_FALSE(grid.ARadioButtonChecked());
    const QStringList headings{"", "Name", "m (kg)", "r(km)", "Col", "x (km)", "y (km)", "z (km)",
                               "vx (m/s)", "vy (m/s)", "vz (m/s)", "Scale", "C"};
    const int widths[] = {34, 55, 55, 55, 34, 55, 55, 55, 55, 55, 55, 55, 24};
    for (int col = 0; col < 13; ++col) {
        EXPECT_EQ(grid.horizontalHeaderItem(col)->text(), headings[col]);
        EXPECT_EQ(grid.columnWidth(col), widths[col]);
    }
    EXPECT_EQ(grid.item(0, TMyGrid::NameCol)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid.item(0, TMyGrid::MassCol)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // With no flags, the picture cell can be neither selected nor edited.
    EXPECT_EQ(grid.item(0, TMyGrid::PictureCol)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Of twelve adds, only eight succeed: 2 rows grow to the limit of 10, giving 10 + 1 rows of height
// 34. The four refused adds emit no heightChanged.
TEST_F(GridFixture, RowLimitsAndResetKeepTheHeightInStep)
{
    QSignalSpy heights(&grid, &TMyGrid::heightChanged);
    for (int i = 0; i < 12; ++i)
        grid.AddGridRow();
    EXPECT_EQ(grid.rowCount(), 10);
    EXPECT_EQ(grid.height(), 11 * 34);
    EXPECT_EQ(heights.count(), 8);
    EXPECT_EQ(rowTexts(9), (QStringList{"", "", "", "0", "0", "0", "0", "0", "0", "1"}));
    setRows({{"A", "1"}});
    grid.centralBodyButton(4)->setChecked(true);
    TSimulationData opened;
    opened.CelObjDataList.push_back({"Earth", "1", "1", "0", "0", "0", "0", "0", "0", "1"});
    grid.DataFromSimDataToGrid(opened);
    ASSERT_FALSE(grid.picture(0).isNull());
    // ResetGrid clears the picture and the central mark and returns to two default rows. The
    // DeleteGridRow after it shows that two rows are the minimum.
    grid.ResetGrid();
    EXPECT_TRUE(grid.picture(0).isNull());
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.height(), 3 * 34);
    EXPECT_EQ(grid.cellText(0, TMyGrid::NameCol), "");
    EXPECT_FALSE(grid.ARadioButtonChecked());
    grid.DeleteGridRow();
    EXPECT_EQ(grid.rowCount(), 2);
}

// The row holding the current cell is deleted, here B. With no current cell (-1, -1) the last row,
// D, goes, leaving A and C.
TEST_F(GridFixture, DeleteRemovesTheFocusedRow)
{
    setRows({{"A"}, {"B"}, {"C"}, {"D"}});
    grid.setCurrentCell(1, TMyGrid::MassCol);
    grid.DeleteGridRow();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cellText(0, TMyGrid::NameCol), "A");
    EXPECT_EQ(grid.cellText(1, TMyGrid::NameCol), "C");
    EXPECT_EQ(grid.height(), 4 * 34);
    grid.setCurrentCell(-1, -1);
    grid.DeleteGridRow();
    EXPECT_EQ(grid.cellText(1, TMyGrid::NameCol), "C");
    EXPECT_EQ(grid.rowCount(), 2);
}

// The linked controls are taken in the order: body choice, graphs box, field box, centre-of-window
// button. ExitGrid keeps the first choice entry, skips unnamed rows when listing the bodies and
// keeps the selected index. The graphs box follows the row count rather than the number of named
// rows. It is enabled at three rows, disabled and unchecked at four, and enabled again after a
// delete brings it back to three.
TEST_F(GridFixture, ExitGridRebuildsTheBodyChoiceAndLimitsGraphs)
{
    QComboBox choice;
    choice.addItems({"Center of Mass", "Old", "Older"});
    choice.setCurrentIndex(2);
    QCheckBox graphs, field;
    graphs.setChecked(true);
    field.setEnabled(false);
    grid.setLinkedControls({&choice, &graphs, &field, nullptr});
    setRows({{"Sun"}, {""}, {"Earth"}});
    grid.ExitGrid();
    ASSERT_EQ(choice.count(), 3);
    EXPECT_EQ(choice.itemText(0), "Center of Mass");
    EXPECT_EQ(choice.itemText(2), "Earth");
    EXPECT_EQ(choice.currentIndex(), 2);
    EXPECT_TRUE(graphs.isEnabled());
    EXPECT_TRUE(graphs.isChecked());
    EXPECT_TRUE(field.isEnabled());
    grid.AddGridRow();
    grid.ExitGrid();
    EXPECT_FALSE(graphs.isEnabled());
    EXPECT_FALSE(graphs.isChecked());
    grid.setCurrentCell(0, TMyGrid::MassCol);
    grid.DeleteGridRow();
    grid.ExitGrid();
    EXPECT_TRUE(graphs.isEnabled());
    EXPECT_EQ(choice.count(), 2);
}

// Only the exact text "0" counts as zero. "0.0" in a z cell, or an empty vz cell, makes
// DisableFieldBtn return true and unchecks the field box.
TEST_F(GridFixture, FieldNeedsEveryZAndVzToBeExactlyZero)
{
    QCheckBox field;
    field.setChecked(true);
    grid.setLinkedControls({nullptr, nullptr, &field, nullptr});
    EXPECT_FALSE(grid.DisableFieldBtn());
    EXPECT_TRUE(field.isChecked());
    grid.setCellText(1, TMyGrid::PosZCol, "0.0");
    EXPECT_TRUE(grid.DisableFieldBtn());
    EXPECT_FALSE(field.isChecked());
    grid.setCellText(1, TMyGrid::PosZCol, "0");
    grid.setCellText(0, TMyGrid::VelZCol, "");
    EXPECT_TRUE(grid.DisableFieldBtn());
}

// The central-body buttons act as one exclusive group. Clicking any of them unchecks the linked
// centre-of-window button.
TEST_F(ShownGrid, CentralBodyButtonsFormOneGroupAndUncheckCenterOfWindow)
{
    QRadioButton centerOfWindow;
    centerOfWindow.setChecked(true);
    grid.setLinkedControls({nullptr, nullptr, nullptr, &centerOfWindow});
    grid.AddGridRow();
    QTest::mouseClick(grid.centralBodyButton(0), Qt::LeftButton);
    EXPECT_FALSE(centerOfWindow.isChecked());
    QTest::mouseClick(grid.centralBodyButton(2), Qt::LeftButton);
    EXPECT_FALSE(grid.centralBodyButton(0)->isChecked());
    EXPECT_TRUE(grid.centralBodyButton(2)->isChecked());
    EXPECT_TRUE(grid.ARadioButtonChecked());
    const std::vector<TCelObjData> rows = grid.TableRows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TCelObjData &r) { return r.aCentralBody; }), 1);
}

// A preset name overwrites the whole row, resetting the typed x of 500 to 0, and sets the row's
// colour and picture.
TEST_F(ShownGrid, TypingAPresetNameFillsTheRowShowsItsPictureAndMovesOn)
{
    grid.setCellText(0, TMyGrid::PosXCol, "500");
    typeName(0, "Earth");
    EXPECT_EQ(rowTexts(0), (QStringList{"Earth", "5.98E24", "6378", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(grid.cellColor(0), 0xFF0000FFu);
    EXPECT_FALSE(grid.picture(0).isNull());
    // Enter went on to the mass column and is editing there.
    EXPECT_EQ(grid.currentColumn(), TMyGrid::MassCol);
    EXPECT_TRUE(grid.isEditing());
}

// The editable combo lists 27 presets, running from Earth to Neutron Star.
TEST_F(ShownGrid, NameEditorOffersThePresetList)
{
    click(0, TMyGrid::NameCol);
    QComboBox *combo = nameEditor();
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    ASSERT_EQ(combo->count(), 27);
    EXPECT_EQ(combo->itemText(0), "Earth");
    EXPECT_EQ(combo->itemText(26), "Neutron Star");
}

// A name that is no preset changes only the name cell, so the Moon's picture, mass and typed x
// remain. Picking swatch 20 closes the editor and replaces the picture with a 34 × 34 disc in the
// new colour.
TEST_F(ShownGrid, ANameWithoutPictureKeepsTheOldPictureUntilTheColourIsEdited)
{
    typeName(0, "Moon");
    const QImage moon = grid.picture(0);
    ASSERT_FALSE(moon.isNull());
    grid.setCellText(0, TMyGrid::PosXCol, "42");
    typeName(0, "Planet X");
    EXPECT_EQ(grid.cellText(0, TMyGrid::NameCol), "Planet X");
    EXPECT_EQ(grid.picture(0), moon);
    EXPECT_EQ(grid.cellText(0, TMyGrid::PosXCol), "42");
    EXPECT_EQ(grid.cellText(0, TMyGrid::MassCol), "7.35E22");

    QFrame *palette = openPalette(0);
    ASSERT_NE(palette, nullptr);
    const QList<QToolButton *> swatches = palette->findChildren<QToolButton *>();
    ASSERT_EQ(swatches.size(), ColourPicker::paletteColors().size());
    QTest::mouseClick(swatches[20], Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !grid.isEditing(); }, 1000));
    EXPECT_EQ(grid.cellColor(0), ColourPicker::paletteColors()[20]);
    EXPECT_EQ(colourEditor(), nullptr);
    EXPECT_NE(grid.picture(0), moon);
    EXPECT_EQ(grid.picture(0).size(), QSize(34, 34));
}

// QColor(10, 20, 30, 40) is stored as 0xFF0A141E: 10, 20 and 30 become 0A, 14 and 1E, and the
// alpha of 40 is replaced by FF.
TEST_F(ShownGrid, MoreColoursAsksTheServiceAndStoresAnOpaqueChoice)
{
    FixedColourService service(QColor(10, 20, 30, 40));
    QFrame *palette = openPalette(1);
    ASSERT_NE(palette, nullptr);
    QTest::mouseClick(palette->findChild<QPushButton *>("moreColors"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !grid.isEditing(); }, 1000));
    EXPECT_EQ(service.asked, 1);
    EXPECT_EQ(grid.cellColor(1), 0xFF0A141Eu);
}

// After a cancelled dialog the editor stays open until a click on another cell closes it, and the
// colour is unchanged.
TEST_F(ShownGrid, CancellingTheColourDialogKeepsTheColour)
{
    FixedColourService service(std::nullopt);
    grid.setCellColor(1, 0xFF112233);
    QFrame *palette = openPalette(1);
    ASSERT_NE(palette, nullptr);
    QTest::mouseClick(palette->findChild<QPushButton *>("moreColors"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.asked, 1);
    click(0, TMyGrid::MassCol);
    EXPECT_TRUE(QTest::qWaitFor([this] { return colourEditor() == nullptr; }, 1000));
    EXPECT_EQ(grid.cellColor(1), 0xFF112233u);
}

// Escape ends the mass edit first, so that the click on the picture cell is tested on its own.
TEST_F(ShownGrid, PictureColumnIsNeitherEditedNorFocused)
{
    click(0, TMyGrid::MassCol);
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    click(1, TMyGrid::PictureCol);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_NE(grid.currentColumn(), TMyGrid::PictureCol);
}

// A failed check pulls the focus away from the OK button and back onto the grid.
TEST_F(ShownGrid, FailedCheckPutsTheFocusBackOnTheGrid)
{
    setRows({{"Sun", "x"}});
    QPushButton ok("OK");
    ok.show();
    ok.setFocus();
    EXPECT_FALSE(grid.GridDataOK());
    EXPECT_EQ(sink.only(), "Mass of Sun is not a valid number.");
    EXPECT_TRUE(grid.hasFocus());
}

// Only when the environment variable is set does the grab get saved. Each sample is taken at a
// cell centre, with alpha forced opaque. The colour cell must show the body's colour, and the
// picture cell must differ from the plain mass cell. The pixel at (20, 8) lies in the header.
TEST_F(ShownGrid, TypedBodiesShowTheirPicturesColoursAndSkyBlueHeader)
{
    const struct {
        const char *name;
        QRgb color;
    } bodies[] = {{"Sun", 0xFFFFFF00}, {"Earth", 0xFF0000FF}, {"Moon", 0xFFBBFFFF}};
    for (int row = 0; row < 3; ++row) {
        if (row >= grid.rowCount())
            grid.AddGridRow();
        typeName(row, bodies[row].name);
    }
    grid.setCellText(1, TMyGrid::PosXCol, "1.496E8");
    grid.setCellText(1, TMyGrid::VelYCol, "29780");
    grid.setCellText(2, TMyGrid::PosXCol, "P+384400");
    grid.setCellText(2, TMyGrid::VelYCol, "P+1022");
    QTest::mouseClick(grid.centralBodyButton(0), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    const QImage shot = grid.grab().toImage();
    if (const QByteArray path = qgetenv("ZENTAVO_GRID_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
    ASSERT_EQ(shot.size(), QSize(642, 4 * 34));
    const QPoint origin = grid.viewport()->geometry().topLeft();
    auto pixelAt = [&](int row, int col) { return shot.pixel(origin + cellCentre(row, col)) | 0xFF000000; };
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(pixelAt(row, TMyGrid::ColorCol), bodies[row].color) << bodies[row].name;
        EXPECT_NE(pixelAt(row, TMyGrid::PictureCol), pixelAt(row, TMyGrid::MassCol)) << bodies[row].name;
    }
    EXPECT_EQ(shot.pixel(20, 8), 0xFF87CEEBu);
    // Prefixed position and velocity texts leave the Moon's preset mass untouched.
    EXPECT_EQ(grid.cellText(2, TMyGrid::MassCol), "7.35E22");
}

// An editor opened inside the grid does not rebuild the body choice, which stays empty. Moving the
// focus to another widget rebuilds it with its first entry and then Sun.
TEST(TMyGridFocus, LeavingTheGridRebuildsTheBodyChoiceButItsEditorsDoNot)
{
    QWidget window;
    auto *grid = new TMyGrid(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 200);
    QComboBox choice;
    grid->setLinkedControls({&choice, nullptr, nullptr, nullptr});
    grid->setCellText(0, TMyGrid::NameCol, "Sun");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    grid->setFocus();
    grid->editItem(grid->item(0, TMyGrid::MassCol));
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(choice.count(), 0);
    other->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(choice.count(), 2);
    EXPECT_EQ(choice.itemText(1), "Sun");
}

// At every text size the headers and a typical number fit their cells at the size they are drawn in,
// and the grid stays RowCount rows high.
TEST(TMyGridTextSize, HeadersAndNumbersFitTheirCellsAtEveryTextSize)
{
    // Each scale gets a fresh grid and an ApplicationFontChange event so that it lays itself out
    // anew. Headings need their text width plus both header margins, and cell texts need 4 pixels
    // beyond their width.
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        TMyGrid::setTextScale(scale);
        TMyGrid grid;
        QEvent changed(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(&grid, &changed);
        grid.setCellText(0, TMyGrid::MassCol, QStringLiteral("1.99E30"));
        grid.setCellText(0, TMyGrid::VelYCol, QStringLiteral("-29780"));
        const QHeaderView *header = grid.horizontalHeader();
        const QFontMetrics headerMetrics(header->font());
        const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        EXPECT_LE(headerMetrics.height(), header->height());
        for (int col = 0; col < TMyGrid::ColumnTotal; ++col) {
            const QString heading = grid.horizontalHeaderItem(col)->text();
            EXPECT_LE(headerMetrics.horizontalAdvance(heading) + 2 * margin, header->sectionSize(col)) << heading.toStdString();
        }
        const QFontMetrics cellMetrics(grid.font());
        for (int col : {int(TMyGrid::MassCol), int(TMyGrid::VelYCol)}) {
            const QRect cell = grid.visualRect(grid.model()->index(0, col));
            EXPECT_LE(cellMetrics.horizontalAdvance(grid.cellText(0, col)) + 4, cell.width());
            EXPECT_LE(cellMetrics.height(), cell.height());
        }
        EXPECT_EQ(grid.height(), 3 * grid.rowHeight(0));
    }
    // The text scale is set on the class rather than on one grid, so it is reset to keep later
    // tests at scale 1.0.
    TMyGrid::setTextScale(1.0);
}
