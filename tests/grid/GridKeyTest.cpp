/*
 * Drives the property grid from the keyboard and checks the resulting focus, selection, editor and
 * the notices the owner logged. A parameterised suite runs one key per table row; the other tests
 * cover which keys open an editor, and how Delete empties the selected cells, including read-only
 * ones and an owner that drops the selection while it handles the end-of-edit notice.
 */
#include "GridFixture.h"

namespace {

// One table row: the starting focus cell, the key with its modifier flags, and the cell the focus
// should reach; CaseName turns name into the test's name.
struct KeyCase
{
    const char* name;
    CCellID from;
    UINT key;
    UINT modifiers;
    CCellID expected;
};

using GridKeyTest = PropertyGridCases<KeyCase>;

TEST_P(GridKeyTest, KeyMovesTheFocusAndSelectsItsRow)
{
    const KeyCase& c = GetParam();
    grid->SetFocusCell(c.from);
    // Selects only column 1 of the row, because column 0 is the fixed caption column.
    grid->SetSelectedRange(c.from.row, 1, c.from.row, 1);
    // Drops the notices from these setup calls, so only those caused by the key are compared.
    owner.Take();
    SimulateKey(c.key, c.modifiers);
    EXPECT_EQ(grid->GetFocusCell(), c.expected);
    EXPECT_EQ(Selection(), CCellRange(c.expected.row, 1, c.expected.row, 1));
    EXPECT_FALSE(grid->IsItemEditing(c.expected.row, c.expected.col));
    // Where the focus stays put the notices go unchecked; a move must report exactly one changing
    // and one changed notice for the new cell, with other codes filtered out.
    if (c.expected != c.from) {
        EXPECT_EQ(owner.Take({ static_cast<int>(LVN_ITEMCHANGING), static_cast<int>(LVN_ITEMCHANGED) }),
            (std::vector<Notice> { { static_cast<int>(LVN_ITEMCHANGING), c.expected.row, c.expected.col },
                { static_cast<int>(LVN_ITEMCHANGED), c.expected.row, c.expected.col } }));
    }
}

// Cases at an edge expect the focus to stay: Up from row 1 stops below the caption row, and Tab on
// row 20, column 1, has no next cell.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest,
    ::testing::Values(KeyCase { "Down", { 5, 1 }, VK_DOWN, 0, { 6, 1 } },
        KeyCase { "Up", { 5, 1 }, VK_UP, 0, { 4, 1 } },
        KeyCase { "UpStopsBelowTheCaptions", { 1, 1 }, VK_UP, 0, { 1, 1 } },
        KeyCase { "DownOnTheLastRow", { 20, 1 }, VK_DOWN, 0, { 20, 1 } },
        KeyCase { "RightOnTheLastColumn", { 5, 1 }, VK_RIGHT, 0, { 5, 1 } },
        KeyCase { "TabWrapsToTheNextRow", { 5, 1 }, VK_TAB, 0, { 6, 1 } },
        KeyCase { "TabOnTheLastCell", { 20, 1 }, VK_TAB, 0, { 20, 1 } },
        KeyCase { "ShiftTabWrapsBack", { 5, 1 }, VK_TAB, kModShift, { 4, 1 } },
        KeyCase { "ShiftTabOnTheFirstCell", { 1, 1 }, VK_TAB, kModShift, { 1, 1 } },
        KeyCase { "PageDownToTheLastPage", { 2, 1 }, VK_NEXT, 0, { 2 + 8, 1 } },
        KeyCase { "PageUpAtTheTop", { 5, 1 }, VK_PRIOR, 0, { 1, 1 } },
        KeyCase { "CtrlHome", { 9, 1 }, VK_HOME, kModControl, { 1, 1 } },
        KeyCase { "CtrlEnd", { 3, 1 }, VK_END, kModControl, { 20, 1 } },
        KeyCase { "Home", { 9, 1 }, VK_HOME, 0, { 9, 1 } }),
    CaseName());

TEST_F(PropertyGridTest, F2AndPrintableCharactersStartAnEdit)
{
    grid->SetFocusCell(5, 1);
    SimulateKey(VK_F2);
    ASSERT_NE(Editor(5, 1), nullptr);
    EXPECT_EQ(Editor(5, 1)->GetWindowText(), "v5");
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1));
    SimulateKey(VK_ESCAPE);
    EXPECT_EQ(Editor(5, 1), nullptr);

    // With no editor open, a printable character starts an edit on the focus cell.
    SimulateText(u"x");
    ASSERT_NE(Editor(5, 1), nullptr);
    // Pumping lets the character reach the new editor before its text is read.
    PumpMessages();
    EXPECT_EQ(Editor(5, 1)->GetWindowText(), "x") << "the typed character replaces the text";
}

TEST_F(PropertyGridTest, EscapeAndCtrlLettersStartNoEdit)
{
    grid->SetFocusCell(5, 1);
    SimulateKey(VK_ESCAPE);
    SimulateKey('B', kModControl);
    EXPECT_EQ(Editor(5, 1), nullptr);
    EXPECT_TRUE(owner.Take({ static_cast<int>(LVN_BEGINLABELEDITW) }).empty());

    // With the grid not handling Tab, the Tab key moves and its character edits.
    grid->SetHandleTabKey(false);
    // The focus moves from row 5 to row 6, and the Tab character then opens the editor there.
    SimulateKey(VK_TAB);
    EXPECT_NE(Editor(6, 1), nullptr);
}

TEST_F(PropertyGridTest, ReadOnlyCellsAndReadOnlyGridsOpenNoEditor)
{
    grid->SetFocusCell(5, 1);
    grid->SetItemState(5, 1, grid->GetItemState(5, 1) | GridCellState::ReadOnly);
    SimulateKey(VK_F2);
    grid->SetItemState(5, 1, grid->GetItemState(5, 1) & ~GridCellState::ReadOnly);
    grid->SetEditable(false);
    SimulateText(u"a");
    EXPECT_EQ(Editor(5, 1), nullptr);
    EXPECT_TRUE(owner.Take({ static_cast<int>(LVN_BEGINLABELEDITW) }).empty());
}

TEST_F(PropertyGridTest, CtrlAAndDeleteWorkOnTheSelection)
{
    grid->SetFocusCell(5, 1);
    SimulateKey('A', kModControl);
    // 20 is every value cell, rows 1 to 20 of column 1; the fixed caption column is not counted.
    EXPECT_EQ(grid->GetSelectedCount(), 20);
    owner.Take();
    grid->SetSelectedRange(3, 1, 5, 1);
    grid->SetItemState(4, 1, grid->GetItemState(4, 1) | GridCellState::ReadOnly);
    SimulateKey(VK_DELETE);
    EXPECT_EQ(grid->GetItemText(3, 1), "");
    EXPECT_EQ(grid->GetItemText(4, 1), "v4") << "read-only cells keep their text";
    EXPECT_EQ(grid->GetItemText(5, 1), "");
    const int begin = static_cast<int>(LVN_BEGINLABELEDITW);
    const int end = static_cast<int>(LVN_ENDLABELEDITW);
    // Delete runs one begin and end pair per editable selected cell, in row order; row 4, being
    // read-only, gets no pair at all.
    EXPECT_EQ(owner.Take({ begin, end }),
        (std::vector<Notice> { { begin, 3, 1 }, { end, 3, 1 }, { begin, 5, 1 }, { end, 5, 1 } }));
}

TEST_F(PropertyGridTest, DeleteEmptiesEverySelectedCellEvenWhenTheOwnerDropsTheSelection)
{
    grid->SetFocusCell(3, 1);
    grid->SetSelectedRange(3, 1, 6, 1);
    owner.clearSelectionOnEnd = true;
    SimulateKey(VK_DELETE);
    for (int row = 3; row <= 6; row++)
        EXPECT_EQ(grid->GetItemText(row, 1), "") << row;
    // Four end notices show that clearing the selection in the first handler did not stop rows 4
    // to 6 from being emptied.
    EXPECT_EQ(owner.Take({ static_cast<int>(LVN_ENDLABELEDITW) }).size(), 4u);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

} // namespace
