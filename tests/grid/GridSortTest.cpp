/*
 * Checks row sorting. With stored cells, SortItems reorders whole rows by one column through a
 * compare function; heading clicks sort once header sorting is on, then flip the direction; and
 * sorting still works after the column layout is swapped. VirtualOwner and VirtualGridTest cover
 * virtual mode, where the grid stores no cells. There the owner answers LVN_GETDISPINFOW with text
 * built from the stored row and column, GetCell hands back one shared cell refilled on each call,
 * and sorting permutes a row order by a comparison given to SetVirtualCompare over g_values.
 */
#include "GridFixture.h"
#include "WindowImage.h"

#include <QStringList>

#include <algorithm>

namespace {

struct SortCase
{
    // The case's name, handed to CaseName() for the test name.
    const char* name;
    std::vector<QString> texts;
    // Compare function passed to SortItems for column 1.
    PFNLVCOMPARE compare;
    bool ascending;
    std::vector<QString> expected;
};

using GridSortTest = PropertyGridCases<SortCase>;

// Rows 1.. hold the case's texts in column 1; each row's caption and height name the text, so a
// row that moves whole is seen to move whole.
TEST_P(GridSortTest, RowsMoveWholeByTheirCellsInOneColumn)
{
    const SortCase& c = GetParam();
    const int count = static_cast<int>(c.texts.size());
    // One fixed heading row plus one row per text.
    grid->SetRowCount(1 + count);
    for (int i = 0; i < count; i++) {
        grid->SetItemText(1 + i, 0, "caption " + c.texts[i]);
        grid->SetItemText(1 + i, 1, c.texts[i]);
        // The distinct heights, 20 + index, tell which original row ended where.
        grid->SetRowHeight(1 + i, 20 + i);
    }
    grid->SetItemText(0, 1, "heading");
    grid->SetFocusCell(1, 1);
    // Focus and selection are set before sorting so the test can check that the sort clears both.
    grid->SetSelectedRange(1, 1, 2, 1);

    ASSERT_TRUE(grid->SortItems(c.compare, 1, c.ascending));
    std::vector<QString> sorted;
    for (int row = 1; row <= count; row++) {
        sorted.push_back(grid->GetItemText(row, 1));
        EXPECT_EQ(grid->GetItemText(row, 0), "caption " + sorted.back());
        // Finds the text's original index; this works only because the texts in each case are
        // distinct.
        const auto original = std::find(c.texts.begin(), c.texts.end(), sorted.back()) - c.texts.begin();
        EXPECT_EQ(grid->GetRowHeight(row), 20 + original) << "the height stays with its row";
    }
    EXPECT_EQ(sorted, c.expected);
    // The fixed heading row is left out of the sort.
    EXPECT_EQ(grid->GetItemText(0, 1), "heading");
    EXPECT_EQ(grid->GetSortColumn(), 1);
    EXPECT_EQ(grid->GetSortAscending(), c.ascending);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    EXPECT_EQ(grid->GetFocusCell(), CCellID());
}

INSTANTIATE_TEST_SUITE_P(Sorts, GridSortTest,
    ::testing::Values(
        SortCase { "TextAscending", { "10", "9", "abc" }, CGridCtrl::pfnCellTextCompare, true, { "10", "9", "abc" } },
        SortCase { "NumericAscending", { "10", "9", "abc" }, CGridCtrl::pfnCellNumericCompare, true,
            { "abc", "9", "10" } },
        SortCase { "TextDescending", { "10", "abc", "9" }, CGridCtrl::pfnCellTextCompare, false,
            { "abc", "9", "10" } },
        SortCase { "NumericDescending", { "-3", " 12x", "7", "0" }, CGridCtrl::pfnCellNumericCompare, false,
            { " 12x", "7", "0", "-3" } },
        SortCase { "CaseSensitiveText", { "b", "B", "a", "c", "A" }, CGridCtrl::pfnCellTextCompare, true,
            { "A", "B", "a", "b", "c" } }),
    CaseName());

TEST_F(PropertyGridTest, SortingRefusesAColumnOutsideAndTooFewRows)
{
    // Column 2 is outside the two-column grid.
    EXPECT_FALSE(grid->SortTextItems(2, true));
    grid->SetRowCount(2);
    grid->SetItemText(1, 1, "only");
    EXPECT_FALSE(grid->SortItems(1, true)) << "one row is no range";
    EXPECT_EQ(grid->GetItemText(1, 1), "only");
}

TEST_F(PropertyGridTest, HeadingClicksSortUpThenDown)
{
    grid->SetRowCount(4);
    const QString texts[] = { "b", "c", "a" };
    for (int i = 0; i < 3; i++)
        grid->SetItemText(1 + i, 1, texts[i]);
    const auto column = [&] {
        return QStringList { grid->GetItemText(1, 1), grid->GetItemText(2, 1), grid->GetItemText(3, 1) };
    };
    // Before SetHeaderSort(true), a heading click leaves the order as it was.
    Click(0, 1);
    EXPECT_EQ(column(), (QStringList { "b", "c", "a" })) << "sorting on heading clicks is off by default";

    grid->SetHeaderSort(true);
    Click(0, 1);
    EXPECT_EQ(column(), (QStringList { "a", "b", "c" }));
    Click(0, 1);
    EXPECT_EQ(column(), (QStringList { "c", "b", "a" }));
    EXPECT_FALSE(grid->GetSortAscending());

    // A stored compare function serves the heading clicks.
    grid->SetCompareFunction(CGridCtrl::pfnCellNumericCompare);
    grid->SetItemText(1, 1, "10");
    grid->SetItemText(2, 1, "9");
    // Clears the remembered sort column, so the next click sorts ascending instead of flipping the
    // last direction.
    grid->SetSortColumn(-1);
    Click(0, 1);
    // Numeric order puts "a" before 9 and 9 before 10.
    EXPECT_EQ(column(), (QStringList { "a", "9", "10" }));
}

TEST_F(PropertyGridTest, SortingAfterAColumnDropKeepsEveryCell)
{
    // Columns 1 and 2 exchanged in the column order: rows still move whole.
    grid->SetColumnCount(3);
    grid->SetRowCount(4);
    const QString texts[] = { "b", "c", "a" };
    for (int i = 0; i < 3; i++) {
        grid->SetItemText(1 + i, 1, texts[i]);
        grid->SetItemText(1 + i, 2, "with " + texts[i]);
    }
    std::vector<int> layout = grid->GetLayout();
    // Per the comment above, swapping these entries exchanges columns 1 and 2 in the column order.
    std::swap(layout[3], layout[4]);
    ASSERT_TRUE(grid->SetLayout(layout));
    ASSERT_TRUE(grid->SortTextItems(2, true));
    for (int row = 1; row <= 3; row++)
        EXPECT_EQ(grid->GetItemText(row, 1), "with " + grid->GetItemText(row, 2));
    EXPECT_EQ(grid->GetItemText(1, 2), "a");
}

// The owner of a grid without stored cells: every cell reads "r<stored row>c<column>", and the
// stored rows sort by the values table.
class VirtualOwner : public OwnerWnd
{
public:
    // Fills the text only for display-info requests, then passes every notice to OwnerWnd as well.
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == LVN_GETDISPINFOW) {
            GridItem& item = reinterpret_cast<GridDispInfo*>(header)->item;
            item.strText = QString("r%1c%2").arg(item.row).arg(item.col);
        }
        return OwnerWnd::OnNotify(wParam, lParam, result);
    }
};

// Sort keys indexed by stored row; entry 0 belongs to the fixed row.
int g_values[6] = { 0, 50, 20, 40, 10, 30 };

class VirtualGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(QString(), "owner", 0, CRect(0, 0, 400, 400), nullptr, 0));
        // Gives the owner its grid pointer before the grid is created as its child with id 7.
        owner.grid = &grid;
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 300), &owner, 7, WS_CHILD | WS_VISIBLE));
        // Virtual mode is set before the counts, so no cells are stored for the rows and columns
        // that follow.
        grid.SetVirtualMode(true);
        grid.SetRowCount(6);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        // Takes the notices gathered during set-up before any test runs.
        owner.Take();
    }
    std::vector<int> Order() const { return grid.GetRowOrder(); }

    VirtualOwner owner;
    CGridCtrl grid;
};

TEST_F(VirtualGridTest, OneSharedCellCarriesTheLastAnswer)
{
    CGridCellBase* first = grid.GetCell(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "r1c1");
    CGridCellBase* second = grid.GetCell(2, 2);
    // Both calls return the same object.
    EXPECT_EQ(first, second);
    // The second lookup refilled the shared cell, so the first pointer now reads row 2, column 2.
    EXPECT_EQ(first->GetText(), "r2c2");
    EXPECT_EQ(grid.GetCell(0, 1)->GetState() & (GridCellState::Fixed | GridCellState::FixedRow),
        GridCellState::Fixed | GridCellState::FixedRow);

    // Nothing is stored: the per-cell setters refuse, and so does a new cell type.
    EXPECT_FALSE(grid.SetItemText(1, 1, "x"));
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellNumeric)));
    EXPECT_FALSE(grid.IsEditable());
    // The selection lives in the map alone.
    EXPECT_FALSE(grid.SetItemState(2, 1, GridCellState::Selected));
    EXPECT_TRUE(grid.IsCellSelected(2, 1));
    EXPECT_TRUE(grid.GetCell(2, 1)->GetState() & GridCellState::Selected);
}

TEST_F(VirtualGridTest, PaintingIsFramedByCacheHints)
{
    // Painting the grid once is what sends the cache hints read next.
    const WindowImage image(grid);
    const std::vector<Notice> hints = owner.Take({ static_cast<int>(LVN_ODCACHEHINT) });
    ASSERT_GE(hints.size(), 2u);
    EXPECT_EQ(hints.front(), (Notice { static_cast<int>(LVN_ODCACHEHINT), 1, 1 }));
    // A paint opens with a hint of (1, 1) and closes with one of (-1, -1).
    EXPECT_EQ(hints.back(), (Notice { static_cast<int>(LVN_ODCACHEHINT), -1, -1 }));
}

TEST_F(VirtualGridTest, RowOrderFollowsCountsAndMoves)
{
    grid.SetRowCount(8);
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    // Moves the stored row at position 2 to position 5, and rows 3 to 5 shift up one.
    grid.ReorderRow(2, 5);
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 3, 4, 5, 2, 6, 7 }));
    grid.ResetVirtualOrder();
    grid.ReorderRow(5, 2);
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 2, 5, 3, 4, 6, 7 }));
    // Position 9 is past the 8 rows, so the order stays as it is.
    grid.ReorderRow(9, 0);
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 2, 5, 3, 4, 6, 7 })) << "a row outside moves nothing";

    grid.SetRowCount(6);
    grid.DeleteRow(3);
    // After shrinking to 6 rows and deleting position 3, the order reads 0 to 4 again.
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 2, 3, 4 }));
    // -1 appends, at index 5.
    EXPECT_EQ(grid.InsertRow("", -1), 5);
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(grid.GetCell(5, 1)->GetText(), "r5c1");
    grid.DeleteNonFixedRows();
    EXPECT_EQ(Order(), std::vector<int> { 0 });
}

TEST_F(VirtualGridTest, SortsTheRowOrderWithTheOwnersComparison)
{
    EXPECT_FALSE(grid.SortItems(1, true)) << "no comparison of its own";
    grid.SetVirtualCompare([](int a, int b) {
        // While the sort runs, SortingGrid() reports the column being sorted.
        EXPECT_EQ(CGridCtrl::SortingGrid()->GetCurrentColumn(), 2);
        return g_values[a] < g_values[b];
    });
    ASSERT_TRUE(grid.SortItems(2, true));
    // Values 50, 20, 40, 10 and 30 for stored rows 1 to 5 sort ascending as 10 (row 4), 20 (row
    // 2), 30 (row 5), 40 (row 3), 50 (row 1).
    EXPECT_EQ(Order(), (std::vector<int> { 0, 4, 2, 5, 3, 1 }));
    // Display row 1 now shows stored row 4.
    EXPECT_EQ(grid.GetCell(1, 2)->GetText(), "r4c2");
    ASSERT_TRUE(grid.SortItems(2, false));
    EXPECT_EQ(Order(), (std::vector<int> { 0, 1, 3, 5, 2, 4 }));
}

} // namespace
