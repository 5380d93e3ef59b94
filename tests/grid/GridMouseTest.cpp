/*
 * Exercises the property grid with synthetic mouse input: plain, Shift and Ctrl clicks, clicks on
 * caption cells, second clicks and double clicks that open an editor, right clicks, divider drags,
 * the wheel and the auto-scroll timer. Each test reads the focus cell, the selection, the grid's
 * mouse mode and the ordered notices the owner logged, taking the log first wherever earlier steps
 * would add to it. The last test checks the drag image built from the focus cell.
 */
#include "CImageList.h"
#include "GridFixture.h"

namespace {

// The notice codes as ints, matching Notice::code, so they can be written into expected vectors.
constexpr int kChanging = static_cast<int>(LVN_ITEMCHANGING);
constexpr int kChanged = static_cast<int>(LVN_ITEMCHANGED);
constexpr int kClick = static_cast<int>(NM_CLICK);
constexpr int kBegin = static_cast<int>(LVN_BEGINLABELEDITW);

TEST_F(PropertyGridTest, ClickSelectsTheRowAndReportsInOrder)
{
    Click(5, 1);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1));
    EXPECT_EQ(Selection(), CCellRange(5, 1, 5, 1));
    // The order matters: changing and changed, then the click notice, all three carrying the
    // clicked cell.
    EXPECT_EQ(owner.Take(), (std::vector<Notice> { { kChanging, 5, 1 }, { kChanged, 5, 1 }, { kClick, 5, 1 } }));
    // After the release the grid is back in its idle mouse mode.
    EXPECT_EQ(grid->GetMouseMode(), MouseNothing);

    // Single-row selection ignores the anchor of a Shift-click.
    Click(8, 1, kModShift);
    EXPECT_EQ(Selection(), CCellRange(8, 1, 8, 1));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(8, 1));
    owner.Take();

    // A Ctrl-click on the selected row deselects it and tells nothing before the button goes up.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CellPoint(8, 1), kModControl);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    EXPECT_TRUE(owner.Take().empty());
    SimulateMouse(grid.get(), WM_LBUTTONUP, CellPoint(8, 1), kModControl);
}

TEST_F(PropertyGridTest, ClicksOnCaptionsSelectColumnsOrClearTheFocus)
{
    Click(5, 1);
    Click(7, 0);
    EXPECT_EQ(grid->GetFocusCell(), CCellID()) << "row captions select nothing in list mode";
    EXPECT_EQ(Selection(), CCellRange(5, 1, 5, 1));
    // A column caption selects its whole column, here every value row from 1 to 20.
    Click(0, 1);
    EXPECT_EQ(Selection(), CCellRange(1, 1, 20, 1));
    // The corner caption selects all the non-fixed cells, the same 20 value cells.
    Click(0, 0);
    EXPECT_EQ(grid->GetSelectedCount(), 20);
}

TEST_F(PropertyGridTest, SecondClickOnTheFocusCellEditsOnRelease)
{
    Click(5, 1);
    owner.Take();
    // A press on the cell that already has focus only prepares the edit; the editor opens on the
    // release.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CellPoint(5, 1));
    EXPECT_EQ(grid->GetMouseMode(), MousePrepareEdit);
    EXPECT_EQ(Editor(5, 1), nullptr);
    SimulateMouse(grid.get(), WM_LBUTTONUP, CellPoint(5, 1));
    EXPECT_NE(Editor(5, 1), nullptr);
    EXPECT_EQ(owner.Take(), (std::vector<Notice> { { kBegin, 5, 1 } }));
    // The click ends the edit unchanged: nothing more is reported than the new selection.
    Click(6, 1);
    EXPECT_EQ(Editor(5, 1), nullptr);
    EXPECT_EQ(owner.Take({ static_cast<int>(LVN_ENDLABELEDITW) }).size(), 0u);
}

TEST_F(PropertyGridTest, DoubleClickEditsTheCell)
{
    // The first click gives row 4 the focus; its notices are dropped just below.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CellPoint(4, 1));
    SimulateMouse(grid.get(), WM_LBUTTONUP, CellPoint(4, 1));
    owner.Take();
    SimulateMouse(grid.get(), WM_LBUTTONDBLCLK, CellPoint(4, 1));
    EXPECT_NE(Editor(4, 1), nullptr);
    // The begin-edit notice comes before the double-click notice.
    EXPECT_EQ(owner.Take(), (std::vector<Notice> { { kBegin, 4, 1 }, { static_cast<int>(NM_DBLCLK), 4, 1 } }));
    SimulateMouse(grid.get(), WM_LBUTTONUP, CellPoint(4, 1));
    EXPECT_NE(Editor(4, 1), nullptr) << "the release after a double click leaves the editor open";
}

TEST_F(PropertyGridTest, RightClickOnACaptionMovesTheFocusBeside)
{
    Click(5, 1);
    owner.Take();
    // The right click on row 9's caption moves the focus to the value cell beside it, yet the
    // notice reports column 0, where the click landed.
    SimulateMouse(grid.get(), WM_RBUTTONDOWN, CellPoint(9, 0));
    SimulateMouse(grid.get(), WM_RBUTTONUP, CellPoint(9, 0));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(9, 1));
    EXPECT_EQ(Selection(), CCellRange(5, 1, 5, 1)) << "selection unchanged";
    EXPECT_EQ(owner.Take(), (std::vector<Notice> { { static_cast<int>(NM_RCLICK), 9, 0 } }));
}

TEST_F(PropertyGridTest, DraggingAColumnDividerResizesIt)
{
    // The divider between the captions and the values lies at x = 100.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CPoint(100, 15));
    // A press on the divider enters column sizing; the width follows the release point, so 100
    // becomes 140.
    EXPECT_EQ(grid->GetMouseMode(), MouseSizingCol);
    SimulateMouse(grid.get(), WM_LBUTTONUP, CPoint(140, 15));
    EXPECT_EQ(grid->GetColumnWidth(0), 140);
    // 139 is next to the divider, which now lies at 140; releasing at x = -20, left of the window,
    // clamps the width to 0 rather than making it negative.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CPoint(139, 15));
    SimulateMouse(grid.get(), WM_LBUTTONUP, CPoint(-20, 15));
    EXPECT_EQ(grid->GetColumnWidth(0), 0) << "columns may be dragged shut";
}

TEST_F(PropertyGridTest, DraggingARowDividerInTheCaptionsResizesTheRowAbove)
{
    // Rows are 30 pixels high: the divider below row 2 lies at y = 90.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CPoint(50, 90));
    EXPECT_EQ(grid->GetMouseMode(), MouseSizingRow);
    SimulateMouse(grid.get(), WM_LBUTTONUP, CPoint(50, 110));
    EXPECT_EQ(grid->GetRowHeight(2), 50);
    EXPECT_EQ(grid->GetRowHeight(3), 30);
    // The divider now lies at 110, so 109 hits it; releasing at 10, above row 2's top at 60,
    // clamps the height to 0.
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CPoint(50, 109));
    SimulateMouse(grid.get(), WM_LBUTTONUP, CPoint(50, 10));
    EXPECT_EQ(grid->GetRowHeight(2), 0) << "rows may be dragged shut";
}

TEST_F(PropertyGridTest, WheelPostsLineScrolls)
{
    // 40 rows of 30 pixels are taller than the 400-pixel client area, so the grid can scroll
    // vertically.
    grid->SetRowCount(40);
    for (int row = 0; row < 40; row++)
        grid->SetRowHeight(row, 30);
    SimulateWheel(grid.get(), CellPoint(5, 1), -120);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0) << "posted, not sent";
    PumpMessages();
    // One notch of -120 scrolls down 90 pixels, three 30-pixel rows; +120 then returns to the top.
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 90);
    SimulateWheel(grid.get(), CellPoint(5, 1), 120);
    PumpMessages();
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0);
}

TEST_F(PropertyGridTest, AutoScrollTimerRunsOnlyWhileTheButtonIsHeldOutsideTheCells)
{
    SimulateMouse(grid.get(), WM_LBUTTONDOWN, CellPoint(5, 1));
    // The press on a value cell starts row-selection mode.
    ASSERT_EQ(grid->GetMouseMode(), MouseSelectRow);
    // Inside the cells a tick changes nothing.
    grid->SendMessage(WM_TIMER, CGridCtrl::AutoScrollTimer, 0);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1));
    // Below the window each tick moves one row down.
    SimulateMouse(grid.get(), WM_MOUSEMOVE, CPoint(150, 450));
    // Ticks come every 25 ms; a busy machine may deliver the first one late.
    for (int waited = 0; waited < 2000 && grid->GetFocusCell().row == 5; waited += 25)
        PumpMessagesFor(25);
    EXPECT_GT(grid->GetFocusCell().row, 5);
    SimulateMouse(grid.get(), WM_LBUTTONUP, CPoint(150, 450));
    const CCellID stopped = grid->GetFocusCell();
    // 60 ms covers more than two tick intervals, time enough for a running timer to move the focus
    // again.
    PumpMessagesFor(60);
    EXPECT_EQ(grid->GetFocusCell(), stopped) << "the timer ends with the button";
}

TEST_F(PropertyGridTest, DragImageIsTheFocusCellsPicture)
{
    // With no focus cell there is no image, and the hot spot is left as it was.
    grid->SetFocusCell(-1, -1);
    CPoint hotSpot(-5, -5);
    EXPECT_EQ(grid->CreateDragImage(&hotSpot), nullptr);
    EXPECT_EQ(hotSpot, CPoint(-5, -5));

    grid->SetFocusCell(5, 1);
    const std::unique_ptr<CImageList> image = grid->CreateDragImage(&hotSpot);
    ASSERT_NE(image, nullptr);
    CRect cell;
    grid->GetCellRect(5, 1, &cell);
    // The hot spot is set to the focus cell's width and height.
    EXPECT_EQ(hotSpot, CPoint(cell.Width(), cell.Height()));
    ASSERT_EQ(image->GetImageCount(), 1);
    IMAGEINFO info;
    ASSERT_TRUE(image->GetImageInfo(0, &info));
    EXPECT_EQ(info.rcImage.Size(), cell.Size());
}

} // namespace
