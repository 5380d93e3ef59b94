/*
 * Runs the fixture's property grid through scroll bar set-up, scroll messages, point hit tests,
 * hidden rows, key moves and column and row stretching. Its caption row is 30 pixels high, its
 * fixed column 100 wide and its rows 30 high. The parameterised suite rebuilds the grid at each
 * case's client height, then checks bar presence, scroll range and the last visible rows. The
 * other tests send WM_VSCROLL, WM_HSCROLL or simulated keys and read back scroll positions, the
 * top-left cell and the focus. SmallGridTest rebuilds at 100 pixels high, so moving the focus or
 * starting an edit must scroll.
 */
#include "GridFixture.h"

namespace {

// The content below the caption row is 20 rows of 30 pixels: 600 pixels, 630 with the captions.
struct ScrollCase
{
    // Height the grid is rebuilt at; 630 is exactly the caption plus all rows.
    int clientHeight;
    // Expected only when the client is shorter than 630 pixels.
    bool verticalBar;
    // 599 is the 600 pixels of non-fixed rows less one; 0 when every row fits.
    int verticalMax;
    // At 629 pixels row 20 loses one pixel, so it stays visible but only row 19 is fully visible.
    // At 100 pixels, the 70 below the caption show rows 1 and 2 fully and row 3 in part.
    int lastVisibleRow;
    int lastFullyVisibleRow;
};

class GridScrollTest : public PropertyGridTest, public ::testing::WithParamInterface<ScrollCase>
{
protected:
    // Only Build runs here, not the base SetUp, so the grid is created once, at this case's
    // height.
    void SetUp() override { Build(kClientWidth, GetParam().clientHeight); }
};

TEST_P(GridScrollTest, BarsAndVisibleRangesFollowTheContent)
{
    const ScrollCase& c = GetParam();
    SCROLLINFO info;
    ASSERT_TRUE(grid->GetScrollInfo(SB_VERT, &info, SIF_ALL));
    EXPECT_EQ(info.nMax, c.verticalMax);
    EXPECT_EQ(grid->GetStyle() & WS_VSCROLL ? true : false, c.verticalBar);
    // The two columns fit the client width in every case, so no horizontal bar is expected.
    EXPECT_FALSE(grid->GetStyle() & WS_HSCROLL);
    EXPECT_EQ(grid->GetVisibleNonFixedCellRange().maxRow, c.lastVisibleRow);
    EXPECT_EQ(grid->GetFullyVisibleNonFixedCellRange().maxRow, c.lastFullyVisibleRow);
    if (c.verticalBar) {
        // The page is the client less the caption row: 629 - 30 = 599 against nMax 599 leaves one
        // pixel of travel.
        EXPECT_EQ(static_cast<int>(info.nPage), c.clientHeight - 30);
    }
}

INSTANTIATE_TEST_SUITE_P(ContentAgainstView, GridScrollTest,
    ::testing::Values(ScrollCase { 630, false, 0, 20, 20 }, ScrollCase { 629, true, 599, 20, 19 },
        ScrollCase { 100, true, 599, 3, 2 }, ScrollCase { 700, false, 0, 20, 20 }));

TEST_F(PropertyGridTest, LineAndPageScrollsMoveTheTopRow)
{
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(1, 1));
    // One line down moves by one row height, 30 pixels.
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 30);
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(2, 1));
    CPoint origin;
    // Row 1 now lies under the caption row, so it has no origin.
    EXPECT_FALSE(grid->GetCellOrigin(1, 1, &origin)) << "scrolled out of view";
    ASSERT_TRUE(grid->GetCellOrigin(2, 1, &origin));
    EXPECT_EQ(origin, CPoint(100, 30));

    grid->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    // 600 pixels of rows in a view of 370: the last page starts at 230.
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 230);
    // 230 / 30 = 7 rows scrolled whole, with row 8 cut off in part, so the expected top-left row
    // is 1 + 7 + 1 = 9.
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(1 + 230 / 30 + 1, 1));
    grid->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    SCROLLINFO info;
    grid->GetScrollInfo(SB_VERT, &info, SIF_ALL);
    // A line down past SB_BOTTOM leaves the position at the highest one the bar allows, nMax -
    // nPage + 1.
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), info.nMax - static_cast<int>(info.nPage) + 1) << "held at the limit";
    grid->SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(1, 1));
}

TEST_F(PropertyGridTest, HorizontalScrollsMoveTheFirstColumn)
{
    grid->SetColumnCount(4);
    for (int col = 1; col < 4; col++)
        grid->SetColumnWidth(col, 200);
    // Recomputes the bars after the widths changed, so that the range read next covers the three
    // 200-pixel columns.
    grid->ResetScrollBars();
    SCROLLINFO info;
    grid->GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    const int last = info.nMax - static_cast<int>(info.nPage) + 1;
    CRect client;
    grid->GetClientRect(&client);

    grid->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    // A line right moves by the width of the first non-fixed column.
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), 200);
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(1, 2));
    // With column 1 scrolled away, x = 150 just right of the fixed column falls in column 2.
    EXPECT_EQ(grid->GetCellFromPt(CPoint(150, 65)), CCellID(2, 2));
    grid->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), 0);
    grid->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    // A page right moves by the client width less the 100-pixel fixed column, held at the last
    // position.
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), std::min(last, client.Width() - 100));
    grid->SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), last);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0) << "the other bar stays";
    grid->SendMessage(WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(grid->GetTopleftNonFixedCell(), CCellID(1, 1));
}

TEST_F(PropertyGridTest, HitTestMapsPointsToCells)
{
    struct Case
    {
        CPoint point;
        bool allowFixed;
        CCellID expected;
    };
    const Case cases[] = {
        { { 0, 0 }, true, { 0, 0 } },
        { { 99, 29 }, true, { 0, 0 } },
        { { 100, 30 }, true, { 1, 1 } },
        { { 150, 65 }, true, { 2, 1 } },
        { { 50, 65 }, false, { 2, -1 } },
        { { 150, 10 }, false, { -1, 1 } },
        { { -1, 65 }, true, { 2, -1 } },
        { { 150, 631 }, true, { -1, 1 } },
        { { 299, 65 }, true, { 2, -1 } },
    };
    // Rows end at 630: grow the view so every row is on screen, and columns end at 300 - bar width.
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetCellFromPt(c.point, c.allowFixed), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(PropertyGridTest, HiddenRowsAreSkippedByLinesAndKeys)
{
    // A height of 0 hides row 2.
    grid->SetRowHeight(2, 0);
    grid->SetFocusCell(1, 1);
    SimulateKey(VK_DOWN);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(3, 1));
    // y = 65 lies in the second 30-pixel band below the caption, which row 3 now takes because row
    // 2 has no height.
    EXPECT_EQ(grid->GetCellFromPt(CPoint(150, 65)), CCellID(3, 1));

    // Rows 5, 6 and 20 hidden as well: every key that changes rows passes over them.
    for (int row : { 5, 6, 20 })
        grid->SetRowHeight(row, 0);
    struct Case
    {
        CCellID from;
        UINT key;
        UINT modifiers;
        CCellID expected;
    };
    const Case cases[] = {
        { { 4, 1 }, VK_DOWN, 0, { 7, 1 } },
        { { 7, 1 }, VK_UP, 0, { 4, 1 } },
        { { 19, 1 }, VK_DOWN, 0, { 19, 1 } },
        { { 4, 1 }, VK_TAB, 0, { 7, 1 } },
        { { 7, 1 }, VK_TAB, kModShift, { 4, 1 } },
        { { 3, 1 }, VK_TAB, kModShift, { 1, 1 } },
        { { 19, 1 }, VK_END, kModControl, { 19, 1 } },
    };
    for (const Case& c : cases) {
        grid->SetFocusCell(c.from);
        SimulateKey(c.key, c.modifiers);
        EXPECT_EQ(grid->GetFocusCell(), c.expected) << c.from.row << " key " << c.key;
    }
}

TEST_F(PropertyGridTest, ColumnStretchingSharesTheDifference)
{
    grid->SetColumnCount(4);
    grid->SetColumnWidth(0, 100);
    grid->SetColumnWidth(1, 50);
    grid->SetColumnWidth(2, 50);
    // Makes the columns fall short of the client width by the amount the stretch must share out.
    grid->SetColumnWidth(3, 50 - 10 - GetSystemMetrics(SM_CXVSCROLL));
    // 10 pixels short of the client width: three non-fixed columns share them.
    grid->ExpandColumnsToFit(false);
    CRect client;
    grid->GetClientRect(&client);
    const int difference = client.Width() - (100 + 150 - 10 - GetSystemMetrics(SM_CXVSCROLL));
    // The difference is shared over the three non-fixed columns, and the first takes the
    // remainder. With a difference of 10, column 1 gets 50 + 3 + 1 = 54.
    EXPECT_EQ(grid->GetColumnWidth(1), 50 + difference / 3 + (difference % 3 > 0 ? 1 : 0));
    EXPECT_EQ(grid->GetColumnWidth(0), 100);
    EXPECT_EQ(grid->GetVirtualWidth(), client.Width());
}

TEST_F(PropertyGridTest, RowStretchingSqueezesRowsIntoTheWindow)
{
    // 21 rows of 30 pixels in 400: each of the 20 value rows gives up its share of 230.
    grid->ExpandRowsToFit(false);
    CRect client;
    grid->GetClientRect(&client);
    EXPECT_EQ(grid->GetRowHeight(0), 30);
    EXPECT_EQ(grid->GetVirtualHeight(), client.Height());
    // Each value row loses an equal integer share. With a client 400 high, 230 / 20 = 11, so row
    // 20 becomes 19.
    EXPECT_EQ(grid->GetRowHeight(20), 30 - (630 - client.Height()) / 20);

    // A row lower than its share of the shrinking goes down to nothing, not below.
    grid->SetRowHeight(1, 2);
    for (int row = 2; row < 21; row++)
        grid->SetRowHeight(row, 60);
    grid->ExpandRowsToFit(false);
    EXPECT_EQ(grid->GetRowHeight(1), 0);
    for (int row = 0; row < 21; row++)
        EXPECT_GE(grid->GetRowHeight(row), 0) << row;
}

} // namespace

namespace {

// Rebuilt 100 pixels high, the grid shows about two value rows, so most rows need a scroll to be
// seen.
class SmallGridTest : public PropertyGridTest
{
protected:
    void SetUp() override { Build(kClientWidth, 100); }
};

TEST_F(SmallGridTest, KeysAndEditsBringTheirCellIntoView)
{
    grid->SetFocusCell(1, 1);
    // Five moves down take the focus to row 6, below the rows first shown, so the grid must
    // scroll.
    for (int i = 0; i < 5; i++)
        SimulateKey(VK_DOWN);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(6, 1));
    EXPECT_TRUE(grid->GetVisibleNonFixedCellRange().InRange(6, 1));
    EXPECT_GT(grid->GetScrollPos32(SB_VERT), 0);

    // Opening an edit on row 15 scrolls it into the 100-pixel view before the editor starts.
    grid->OnEditCell(15, 1, CPoint(-1, -1), VK_LBUTTON);
    EXPECT_TRUE(grid->IsCellVisible(15, 1));
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(15, 1, &cell));
    EXPECT_LE(cell.bottom, 100);
    EXPECT_TRUE(grid->IsItemEditing(15, 1));

    // A hidden row cannot be brought into view, so it is not edited.
    grid->SetRowHeight(18, 0);
    grid->OnEditCell(18, 1, CPoint(-1, -1), VK_LBUTTON);
    EXPECT_FALSE(grid->IsItemEditing(18, 1));
}

} // namespace
