#include "LoadedGrid.h"

#include "input/NameEditor.h"
#include "input/SolarSystemData.h"
#include "tests/TestCaseNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

class NameEdits;

// Ways of finishing the edit of Earth's name (row 1) and the name it should have afterwards.
struct NameEdit {
    const char *what;
    void (*gesture)(NameEdits &);
    const char *name;  // the name afterwards
    bool fills;        // the row now holds the name's preset
};

class NameEdits : public LoadedGrid, public ::testing::WithParamInterface<NameEdit> {
public:
    void clickName() { click(1, TMyGrid::NameCol); }
    void clickMass() { click(0, TMyGrid::MassCol); }
    void type(const QString &text) { typeIntoName(1, text); }
    void chooseFromList(const QString &name)
    {
        clickName();
        QComboBox *combo = nameEditor();
        ASSERT_NE(combo, nullptr);
        if (!combo->view()->isVisible())
            combo->showPopup();
        const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0);
        QAbstractItemView *list = combo->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(index, 0)).center());
        QCoreApplication::processEvents();
    }
};

const NameEdit NameEditCases[] = {
    {"click then click elsewhere", [](NameEdits &t) {
         t.clickName();
         t.clickMass();
         t.clickMass();
     }, "Earth", false},
    {"click then Enter", [](NameEdits &t) {
         t.clickName();
         t.key(Qt::Key_Return);
         t.key(Qt::Key_Return);
     }, "Earth", false},
    {"click then Tab", [](NameEdits &t) {
         t.clickName();
         t.key(Qt::Key_Tab);
         t.key(Qt::Key_Tab);
     }, "Earth", false},
    {"arrow keys down the name column", [](NameEdits &t) {
         t.click(0, TMyGrid::NameCol);
         t.key(Qt::Key_Escape);
         t.key(Qt::Key_Down);
         t.key(Qt::Key_Down);
         t.key(Qt::Key_Up);
         t.key(Qt::Key_Escape);
     }, "Earth", false},
    {"the same name typed again", [](NameEdits &t) {
         t.type("Earth");
         t.key(Qt::Key_Return);
     }, "Earth", true},
    {"changed and changed back", [](NameEdits &t) {
         t.type("Earthx");
         t.key(Qt::Key_Backspace);
         t.key(Qt::Key_Tab);
     }, "Earth", true},
    {"another preset chosen from the list", [](NameEdits &t) {
         t.chooseFromList("Moon");
         t.clickMass();
     }, "Moon", true},
    {"the same preset chosen from the list", [](NameEdits &t) {
         t.chooseFromList("Earth");
         t.clickMass();
     }, "Earth", true},
};

TCelObjData filledFromPreset(TCelObjData row, const std::string &name)
{
    row.aName = name;
    FillRowFromPreset(row);
    return row;
}

}  // namespace

TEST_P(NameEdits, FillFromThePresetOnlyWhenTheUserEnteredTheName)
{
    GetParam().gesture(*this);
    focusButton();
    EXPECT_FALSE(grid.isEditing());
    std::vector<TCelObjData> expected = shown;
    if (GetParam().fills)
        expected[1] = filledFromPreset(shown[1], GetParam().name);
    EXPECT_EQ(grid.TableRows(), expected);
    EXPECT_TRUE(sink.messages.empty()) << sink.only();
}

INSTANTIATE_TEST_SUITE_P(TMyGrid, NameEdits, ::testing::ValuesIn(NameEditCases), NameFromWhat());

namespace {

// Typed names are kept as typed: nothing completes them, nothing matches them without regard to case.
struct TypedNameCase {
    const char *what;
    const char *typed;
    Qt::Key finish;
};

const TypedNameCase TypedNameCases[] = {
    {"start of Earth", "Ear", Qt::Key_Return},
    {"start of Red Dwarf", "Red", Qt::Key_Return},
    {"start of Satellite in lower case", "sat", Qt::Key_Tab},
    {"Earth in lower case", "earth", Qt::Key_Return},
    {"Moon in upper case", "MOON", Qt::Key_Tab},
    {"a preset with a trailing blank", "Moon ", Qt::Key_Return},
};

class TypedNames : public LoadedGrid, public ::testing::WithParamInterface<TypedNameCase> {};

}  // namespace

TEST_P(TypedNames, AreStoredAsTypedAndFillNothing)
{
    typeIntoName(1, GetParam().typed);
    key(GetParam().finish);
    focusButton();
    std::vector<TCelObjData> expected = shown;
    expected[1].aName = GetParam().typed;
    EXPECT_EQ(grid.TableRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(TMyGrid, TypedNames, ::testing::ValuesIn(TypedNameCases), NameFromWhat());

TEST_F(LoadedGrid, AClickOnTheNameCellOpensThePresetListAndAnotherClickClosesIt)
{
    click(2, TMyGrid::NameCol);
    QComboBox *combo = nameEditor();
    ASSERT_NE(combo, nullptr);
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 1000));
    EXPECT_GE(list->window()->width(), 140);
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(list->visualRect(list->model()->index(i, 0)).height(), 16) << i;
    // Nothing is highlighted: Enter does not choose a name the user did not point at.
    EXPECT_FALSE(list->currentIndex().isValid());

    click(2, TMyGrid::NameCol);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 1000));
    EXPECT_EQ(nameEditor(), combo);
    EXPECT_EQ(combo->currentText(), "Moon");
}

TEST_F(LoadedGrid, TypingWhileTheListIsOpenWritesTheName)
{
    click(2, TMyGrid::NameCol);
    QComboBox *combo = nameEditor();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, 1000));
    combo->lineEdit()->selectAll();
    for (char c : std::string("Luna"))
        QTest::keyClick(keyTarget(), c);
    EXPECT_FALSE(combo->view()->isVisible());
    key(Qt::Key_Return);
    EXPECT_EQ(grid.cellText(2, TMyGrid::NameCol), "Luna");
    EXPECT_EQ(grid.cellText(2, TMyGrid::MassCol), QString::fromStdString(shown[2].aMass));
}

// A click out of an open pop-up (the colour palette after Enter out of the radius, the name list after a
// click on the name) must not swallow the edit of the cell it lands on: what is typed next goes there.
struct PopupCase {
    const char *what;
    void (*openPopup)(LoadedGrid &);
};

const PopupCase PopupCases[] = {
    {"colour palette", [](LoadedGrid &t) {
         t.click(1, TMyGrid::RadiusCol);
         t.key(Qt::Key_Return);
     }},
    {"name list", [](LoadedGrid &t) { t.click(1, TMyGrid::NameCol); }},
};

class ClickOutOfPopup : public LoadedGrid, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ClickOutOfPopup, EditsTheClickedCell)
{
    GetParam().openPopup(*this);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    click(1, TMyGrid::PosXCol);
    QTest::qWait(50);
    QWidget *target = keyTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, "1.5E8");
    key(Qt::Key_Return);
    EXPECT_EQ(grid.cellText(1, TMyGrid::PosXCol), "1.5E8");
    EXPECT_EQ(grid.cellText(1, TMyGrid::NameCol), "Earth");
    EXPECT_EQ(grid.cellText(1, TMyGrid::MassCol), QString::fromStdString(shown[1].aMass));
}

INSTANTIATE_TEST_SUITE_P(TMyGrid, ClickOutOfPopup, ::testing::ValuesIn(PopupCases), NameFromWhat());

// The preset list drops inside the grid, whichever row's name is clicked, so that it covers nothing around
// the grid; it shows whole entries.
TEST_F(LoadedGrid, TheNameListDropsInsideTheGrid)
{
    const QRect gridArea(grid.mapToGlobal(QPoint()), grid.size());
    for (int row = 0; row < grid.rowCount(); ++row) {
        SCOPED_TRACE(row);
        click(row, TMyGrid::NameCol);
        QWidget *list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(gridArea.contains(list->geometry())) << "list " << list->geometry().y() << "+" << list->height();
        QComboBox *combo = nameEditor();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->view()->viewport()->height() % NameEditor::ItemHeight, 0);
        EXPECT_GE(combo->view()->viewport()->height(), NameEditor::ItemHeight);
        combo->hidePopup();
        key(Qt::Key_Escape);
    }
    EXPECT_EQ(grid.TableRows(), shown);
}

namespace {

// Where the focus is when Delete Body is pressed.
struct DeletionCase {
    const char *what;
    int row;
    int col;
};

const DeletionCase DeletionCases[] = {
    {"Earth's scale being edited", 1, TMyGrid::ScaleCol},
    {"Earth's name being edited", 1, TMyGrid::NameCol},
    {"Earth's colour being edited", 1, TMyGrid::ColorCol},
    {"Moon's x being edited", 2, TMyGrid::PosXCol},
};

class Deletions : public LoadedGrid, public ::testing::WithParamInterface<DeletionCase> {};

}  // namespace

TEST_P(Deletions, DeleteBodyStartsNoEditAndKeepsTheOtherRows)
{
    click(GetParam().row, GetParam().col);
    ASSERT_TRUE(grid.isEditing());
    // The button takes the focus, as a click on it does, then deletes the row.
    focusButton();
    grid.DeleteGridRow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(openEditor<QLineEdit>(), nullptr);
    EXPECT_EQ(colourEditor(), nullptr);
    // Pressing OK: the focus stays on the button.
    focusButton();
    std::vector<TCelObjData> expected = shown;
    expected.erase(expected.begin() + GetParam().row);
    EXPECT_EQ(grid.TableRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(TMyGrid, Deletions, ::testing::ValuesIn(DeletionCases), NameFromWhat());

namespace {

// Hands out a widget made beforehand as the editor of any cell.
class PreparedEditor : public QStyledItemDelegate {
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        editor->setParent(parent);
        return editor;
    }
    QWidget *editor = nullptr;
};

using RowRemovals = GridFixture;

}  // namespace

// The view remembers a cell's widget as kept open for good. Once a deleted row's central mark is freed, an
// editor the allocator puts in its place must still close on Enter; kept open, the grid would stay in its
// edit for good and no click would open an editor any more.
TEST_F(RowRemovals, AnEditorInTheFreedPlaceOfADeletedRowsMarkStillCloses)
{
    grid.AddGridRow();
    const QWidget *mark = grid.indexWidget(grid.model()->index(2, TMyGrid::CentralCol));
    grid.DeleteGridRow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Plain widgets, as large as the mark's holder, until the allocator hands back the place just freed.
    std::vector<std::unique_ptr<QWidget>> others;
    QWidget *editor = nullptr;
    while (!editor && others.size() < 64) {
        auto widget = std::make_unique<QWidget>();
        if (widget.get() == mark)
            editor = widget.release();
        else
            others.push_back(std::move(widget));
    }
    if (!editor)
        GTEST_SKIP() << "the allocator did not reuse the freed mark's place";
    PreparedEditor delegate;
    delegate.editor = editor;
    grid.setItemDelegate(&delegate);
    grid.edit(grid.model()->index(0, TMyGrid::MassCol));
    ASSERT_TRUE(grid.isEditing());
    emit delegate.closeEditor(editor);
    EXPECT_FALSE(grid.isEditing()) << "the editor was taken for the deleted row's mark";
    EXPECT_EQ(grid.indexWidget(grid.model()->index(0, TMyGrid::MassCol)), nullptr);
}
