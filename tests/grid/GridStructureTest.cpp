/*
 * Tests bare CGridCtrl objects that are never given a window. ShapeAsPropertyGrid applies the
 * property view's settings. The other tests build grids from row, column and fixed counts to check
 * sizes, cell states, answers outside the grid, and how count changes and inserts reset focus and
 * selection. They also cover cell-type replacement, the selection map, modified flags, next-item
 * search, saved layouts and string-table formatting.
 */
#include "CGridCellCombo.h"
#include "CGridCellNumeric.h"
#include "CGridCtrl.h"
#include "Resources.h"

#include <gtest/gtest.h>

namespace {

using namespace GridCellState;

// The grid as the property view shapes it.
void ShapeAsPropertyGrid(CGridCtrl& grid)
{
    grid.SetGridBkColor(RGB(255, 255, 255));
    grid.SetEditable(true);
    grid.SetSingleRowSelection(true);
    grid.SetDefCellMargin(5);
    // The default height is set before SetRowCount, so the 21 new rows take 30 pixels.
    grid.SetDefCellHeight(30);
    grid.SetListMode(true);
    grid.SetRowCount(21);
    grid.SetColumnCount(2);
    grid.SetColumnWidth(0, 100);
    grid.SetColumnWidth(1, 200);
    // The fixed counts come after the row and column counts.
    grid.SetFixedColumnCount(1);
    grid.SetFixedRowCount(1);
}

TEST(GridStructure, PropertyGridSetUpGivesStatesAndSizes)
{
    CGridCtrl grid;
    ShapeAsPropertyGrid(grid);

    EXPECT_EQ(grid.GetRowCount(), 21);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    for (int row = 0; row < 21; row++)
        EXPECT_EQ(grid.GetRowHeight(row), 30) << row;
    EXPECT_EQ(grid.GetFixedRowHeight(), 30);
    EXPECT_EQ(grid.GetFixedColumnWidth(), 100);
    // 21 rows of 30 give 630, and columns of 100 and 200 give 300.
    EXPECT_EQ(grid.GetVirtualHeight(), 630);
    EXPECT_EQ(grid.GetVirtualWidth(), 300);

    EXPECT_EQ(grid.GetItemState(0, 0), Fixed | FixedRow | FixedCol);
    EXPECT_EQ(grid.GetItemState(0, 1), Fixed | FixedRow);
    EXPECT_EQ(grid.GetItemState(5, 0), Fixed | FixedCol);
    // Value cells start neither read-only nor selected; the grid counts as modified once its counts changed.
    EXPECT_EQ(grid.GetItemState(5, 1) & ~Modified, 0u);
    EXPECT_TRUE(grid.GetModified());
    EXPECT_TRUE(grid.GetListMode());
    EXPECT_FALSE(grid.GetFixedColumnSelection());
    // The corner cell and the fixed-column cells each read a different default cell.
    EXPECT_EQ(grid.GetCell(0, 0)->GetDefaultCell(), grid.GetDefaultCell(true, true));
    EXPECT_EQ(grid.GetCell(3, 0)->GetDefaultCell(), grid.GetDefaultCell(false, true));
    EXPECT_EQ(grid.GetCell(3, 1)->GetMargin(), 5u);
    EXPECT_EQ(grid.GetCell(3, 1)->GetFormat(), 0x8824u);
    EXPECT_EQ(grid.GetDefaultCell(false, false)->GetBackClr(), RGB(255, 255, 255));
    EXPECT_EQ(grid.GetFocusCell(), CCellID());
}

TEST(GridStructure, OutsideTheGridAnswersNeutrally)
{
    CGridCtrl grid(3, 2);
    // A 3-by-2 grid: row 3, column 2 and negative values are all out of range.
    EXPECT_EQ(grid.GetItemText(-1, 0), "");
    EXPECT_EQ(grid.GetCell(3, 0), nullptr);
    EXPECT_FALSE(grid.SetItemText(0, 2, "x"));
    EXPECT_EQ(grid.GetItemImage(9, 9), -1);
    EXPECT_EQ(grid.GetRowHeight(3), -1);
    EXPECT_FALSE(grid.SetColumnWidth(0, -1));
    EXPECT_FALSE(grid.SetRowHeight(3, 10));
    EXPECT_FALSE(grid.SetRowCount(-1));
}

TEST(GridStructure, RowCountChangesKeepFocusAndSelectionInStep)
{
    // 10 rows, 3 columns, 2 fixed rows and 1 fixed column; the selection covers rows 6 to 8 in
    // columns 1 and 2, which is 6 cells.
    CGridCtrl grid(10, 3, 2, 1);
    grid.SetFocusCell(7, 1);
    grid.SetSelectedRange(6, 1, 8, 2);
    ASSERT_EQ(grid.GetSelectedCount(), 6);

    // Same count: not marked modified again.
    grid.SetModified(false);
    grid.SetRowCount(10);
    EXPECT_FALSE(grid.GetModified());

    // Cutting to 7 rows removes the focus row, 7, and row 8, leaving the two selected cells of row
    // 6.
    grid.SetRowCount(7);
    EXPECT_EQ(grid.GetFocusCell(), CCellID());
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(6, 1, 6, 2));

    // One row is below the two fixed rows, so the fixed row count drops to 1.
    grid.SetRowCount(1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetSelectedCount(), 0);

    grid.SetRowCount(4);
    EXPECT_EQ(grid.GetItemState(3, 2), 0u) << "new rows are plain cells";
    EXPECT_EQ(grid.GetItemState(3, 0), Fixed | FixedCol);
}

TEST(GridStructure, FixedCountChangesMarkCellsAndClearFocus)
{
    CGridCtrl grid(3, 3);
    grid.SetItemBkColour(1, 1, RGB(0, 0, 255));
    grid.SetFocusCell(1, 1);
    // Four fixed rows in a 3-row grid grow the grid to 4 rows, clear the focus and reset the
    // cell's colour.
    grid.SetFixedRowCount(4);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetFocusCell(), CCellID());
    EXPECT_EQ(grid.GetItemState(1, 1) & (Fixed | FixedRow), Fixed | FixedRow);
    EXPECT_EQ(grid.GetItemBkColour(1, 1), CLR_DEFAULT);

    grid.SetFixedColumnCount(1);
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.GetItemState(2, 0) & (Fixed | FixedRow | FixedCol), Fixed | FixedCol);
    EXPECT_EQ(grid.GetItemState(2, 1) & (Fixed | FixedRow | FixedCol), 0u);

    // Selection is cleared by the fixed-count change.
    grid.SetSelectedRange(1, 1, 2, 2);
    // Changing the fixed column count clears the selection.
    grid.SetFixedColumnCount(2);
    EXPECT_EQ(grid.GetSelectedCount(), 0);

    // Cells that stop being fixed columns keep the look of the fixed row they stay in.
    grid.SetFixedColumnCount(0);
    EXPECT_EQ(grid.GetItemState(0, 1) & (Fixed | FixedRow | FixedCol), Fixed | FixedRow);
    EXPECT_EQ(grid.GetItemState(2, 1) & (Fixed | FixedRow | FixedCol), 0u);
}

TEST(GridStructure, NewRowsAndColumnsTakeTheDefaultSizes)
{
    CGridCtrl grid;
    grid.SetDefCellHeight(30);
    grid.SetRowCount(21);
    grid.SetColumnCount(1);
    EXPECT_EQ(grid.GetRowHeight(20), 30);
    EXPECT_EQ(grid.GetColumnWidth(0), static_cast<CGridDefaultCell*>(grid.GetDefaultCell(false, true))->GetWidth());
}

TEST(GridStructure, InsertingAndDeletingRowsAndColumns)
{
    CGridCtrl grid(4, 3, 1, 1);
    grid.SetFocusCell(2, 2);
    // Position 4 equals the row count, and unlike InsertColumn that is refused.
    EXPECT_EQ(grid.InsertRow("", 4), -1);
    EXPECT_EQ(grid.InsertRow("", 0), -1) << "not among the fixed rows";
    // Failed inserts leave the focus alone.
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    grid.SetFocusCell(2, 2);
    EXPECT_EQ(grid.InsertRow("", 1), 1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID()) << "inserting resets the selection and the focus";
    EXPECT_EQ(grid.InsertRow("new", -1), 5);
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetItemText(5, 0), "new");
    // The appended row's column-0 cell is fixed and marked modified.
    EXPECT_EQ(grid.GetItemState(5, 0), Fixed | FixedCol | Modified);
    EXPECT_EQ(grid.InsertColumn("h", 0x1, 3), 3) << "at the count it appends";
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemFormat(4, 3), 0x1u);
    EXPECT_EQ(grid.InsertColumn("h", 0, 9), -1);

    grid.SetFocusCell(4, 2);
    EXPECT_TRUE(grid.DeleteRow(2));
    EXPECT_EQ(grid.GetFocusCell(), CCellID()) << "deleting resets the selection and the focus";
    // Deleting column 0 takes the only fixed column with it.
    EXPECT_TRUE(grid.DeleteColumn(0));
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    // Rows now number 5, indexes 0 to 4, so row 5 is outside.
    EXPECT_FALSE(grid.DeleteRow(5));
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.GetColumnCount(), 0);
}

TEST(GridStructure, SetCellTypeKeepsAttributesAndRefusesForeignClasses)
{
    CGridCtrl grid(3, 2, 1, 1);
    grid.SetItemText(1, 1, "abc");
    grid.SetItemState(1, 1, ReadOnly | Selected);
    grid.SetItemBkColour(1, 1, RGB(0, 0, 255));

    // The replacement keeps the text, the state bits, the colour and the grid link.
    ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellNumeric)));
    CGridCellBase* cell = grid.GetCell(1, 1);
    EXPECT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CGridCellNumeric)));
    EXPECT_EQ(cell->GetText(), "abc");
    EXPECT_EQ(cell->GetState() & (ReadOnly | Selected), ReadOnly | Selected);
    EXPECT_EQ(cell->GetBackClr(), RGB(0, 0, 255));
    EXPECT_EQ(cell->GetGrid(), &grid);
    // The selection map still holds the replaced cell.
    EXPECT_EQ(grid.GetSelectedCount(), 1);

    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellBase))) << "abstract, cannot be made";
    // The refused calls leave the earlier cell in place.
    EXPECT_EQ(grid.GetCell(1, 1), cell);
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(CGridCtrl)));
}

TEST(GridStructure, ClearingTheSelectedBitLeavesTheMap)
{
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 2, 2));
    // Clearing the state bits also takes both cells of row 2 out of the selection map.
    grid.SetItemState(2, 2, 0);
    grid.SetItemState(2, 1, 0);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 1, 2));
    grid.ResetSelectedRange();
    // An empty selection reports the counts as minimum and -1 as maximum.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 4, -1, -1));
}

TEST(GridStructure, ModifiedFlagsFollowTheGrid)
{
    CGridCtrl grid(3, 3);
    grid.SetItemText(1, 1, "x");
    EXPECT_TRUE(grid.GetModified(1, 1));
    grid.SetModified(false, 1, 1);
    EXPECT_FALSE(grid.GetModified(1, 1));
    // Clearing one cell's flag leaves the grid-wide flag set.
    EXPECT_TRUE(grid.GetModified());
    grid.SetItemText(2, 2, "y");
    // Clearing the grid-wide flag clears the flags of its cells too.
    grid.SetModified(false);
    EXPECT_FALSE(grid.GetModified(2, 2));
}

TEST(GridStructure, NextItemSearchesInTheAskedDirection)
{
    CGridCtrl grid(5, 5, 1, 1);
    grid.SetItemState(3, 2, ReadOnly);
    grid.SetItemState(1, 4, ReadOnly);
    struct Case
    {
        CCellID from;
        int flags;
        CCellID expected;
    };
    // Flags are passed as raw values; each case expects one of the two read-only cells, (3, 2) or
    // (1, 4), or (-1, -1) when the search finds none.
    const Case cases[] = {
        { { 1, 2 }, 0x08 | 0x200, { 3, 2 } },
        { { 4, 2 }, 0x08 | 0x100, { 3, 2 } },
        { { 1, 1 }, 0x08 | 0x800, { 1, 4 } },
        { { 1, 4 }, 0x08 | 0x800, { -1, -1 } },
        { { -1, -1 }, 0x08 | 0x200 | 0x800, { 1, 4 } },
        { { 1, 4 }, 0x08 | 0x200 | 0x400 | 0x800, { 3, 2 } },
        { { 1, 1 }, 0x08, { -1, -1 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetNextItem(c.from, c.flags), c.expected) << c.flags;
}

TEST(GridStructure, LayoutRoundTripsAndRefusesForeignBlocks)
{
    CGridCtrl grid(2, 3);
    grid.SetColumnWidth(1, 77);
    std::vector<int> layout = grid.GetLayout();
    ASSERT_EQ(layout.size(), 8u);
    EXPECT_EQ(layout[0], 0x5FD4E64);
    grid.SetColumnWidth(1, 5);
    // Restoring the saved layout brings back the width of 77.
    EXPECT_TRUE(grid.SetLayout(layout));
    EXPECT_EQ(grid.GetColumnWidth(1), 77);
    layout[2] = 7;
    // A changed entry 2, or a vector with only two entries, is refused.
    EXPECT_FALSE(grid.SetLayout(layout));
    EXPECT_FALSE(grid.SetLayout({ 0x5FD4E64, 2 }));
}

TEST(GridStructure, FormattedTextTakesItsFormatFromTheStringTable)
{
    constexpr UINT kFormatId = 61001;
    // Registers a format string under this id for SetItemTextFmtID to load.
    RegisterStringResource(kFormatId, "%d of %s");
    CGridCtrl grid(2, 2);
    grid.SetModified(false);
    EXPECT_TRUE(grid.SetItemTextFmtID(1, 1, kFormatId, 3, "five"));
    EXPECT_EQ(grid.GetItemText(1, 1), "3 of five");
    EXPECT_TRUE(grid.GetModified(1, 1));
    // An id with no string fails and keeps the earlier text.
    EXPECT_FALSE(grid.SetItemTextFmtID(1, 1, kFormatId + 1, 4));
    EXPECT_EQ(grid.GetItemText(1, 1), "3 of five");
    // Row 2 is outside the 2-row grid.
    EXPECT_FALSE(grid.SetItemTextFmtID(2, 1, kFormatId, 3, "five"));
}

} // namespace
