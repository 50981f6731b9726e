#include "LoadedGrid.h"

#include "core/TCelObjCollection.h"

namespace {

constexpr int FirstEditableCol = TMyGrid::NameCol;
constexpr int LastEditableCol = TMyGrid::ScaleCol;
constexpr int EditableCols = LastEditableCol - FirstEditableCol + 1;

// A user going through a loaded grid every way there is, changing nothing.
class GridWalk : public LoadedGrid {
public:
    // Pop-ups that drop down on a timer (the colour palette) are open by the time a user acts again.
    void settle() { QTest::qWait(5); }

    // A click that lands on an open pop-up only closes it: the user clicks again.
    void clickCell(int row, int col)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(row, col);
            settle();
            if (grid.currentRow() == row && grid.currentColumn() == col && grid.isEditing())
                return;
        }
        ADD_FAILURE() << "cell " << row << "," << col << " does not edit on a click";
    }

    void press(Qt::Key k, int times)
    {
        for (int i = 0; i < times; ++i) {
            key(k);
            settle();
        }
    }

    void expectUnchanged(const char *after)
    {
        EXPECT_EQ(grid.TableRows(), shown) << after;
    }
};

}  // namespace

TEST_F(GridWalk, ClicksTabEnterAndArrowsThroughEveryCellThenDeleteKeepWhatWasShown)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = FirstEditableCol; col <= LastEditableCol; ++col)
            clickCell(row, col);
    expectUnchanged("clicks");

    for (Qt::Key moving : {Qt::Key_Tab, Qt::Key_Return}) {
        clickCell(0, FirstEditableCol);
        press(moving, EditableCols * grid.rowCount() - 1);
        EXPECT_EQ(grid.currentRow(), grid.rowCount() - 1);
        EXPECT_EQ(grid.currentColumn(), LastEditableCol);
        expectUnchanged(moving == Qt::Key_Tab ? "Tab" : "Enter");
    }

    for (int col = FirstEditableCol; col <= LastEditableCol; ++col) {
        clickCell(0, col);
        // The list a click drops down keeps Up and Down for itself until Escape closes it.
        if (col == TMyGrid::NameCol)
            press(Qt::Key_Escape, 1);
        press(Qt::Key_Down, grid.rowCount() - 1);
        EXPECT_EQ(grid.currentRow(), grid.rowCount() - 1) << "column " << col;
        EXPECT_TRUE(grid.isEditing()) << "column " << col;
        press(Qt::Key_Up, grid.rowCount() - 1);
        EXPECT_EQ(grid.currentRow(), 0) << "column " << col;
    }
    expectUnchanged("arrow keys");

    clickCell(1, TMyGrid::ScaleCol);
    focusButton();  // the click on Delete Body
    grid.DeleteGridRow();
    focusButton();  // the click on OK
    TCelObjCollection collection;
    ASSERT_TRUE(grid.TransferToCollection(collection)) << sink.only();

    std::vector<TCelObjData> expected = shown;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(collection.CelObjDataList, expected);
    ASSERT_EQ(collection.AllCelObj.size(), 2u);
    EXPECT_EQ(collection.AllCelObj[1].ObjName, "Moon");
}
