/*
 * Checks what the property grid paints by capturing the window into a WindowImage and comparing
 * single pixels with fixed or system colours. The tests cover where grid lines fall relative to
 * GetCellRect, raised and sunken caption edges, the focus frame, the selection highlight, the sort
 * mark in a column heading and what happens while redraw is off. Each capture is taken after the
 * state it checks is set, so a test that changes state takes a new image.
 */
#include "GridFixture.h"
#include "SysColors.h"
#include "WindowImage.h"

#include <vector>

namespace {

// The colour the grid lines are expected in.
constexpr COLORREF kLine = RGB(0xC0, 0xC0, 0xC0);

TEST_F(PropertyGridTest, GridLinesLieOnTheCellsLastPixelRowAndColumn)
{
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(3, 1, &cell));
    const WindowImage image(*grid);
    // The rectangle's bottom and right coordinates fall on the grid line, while one pixel inside
    // is still the white background the fixture set.
    EXPECT_EQ(image.GetPixel(cell.left + 20, cell.bottom), kLine);
    EXPECT_EQ(image.GetPixel(cell.right, cell.top + 10), kLine);
    EXPECT_EQ(image.GetPixel(cell.left + 20, cell.bottom - 1), RGB(255, 255, 255));
    EXPECT_EQ(image.GetPixel(cell.left + 20, cell.top), RGB(255, 255, 255)) << "the line above is the row above's";

    // Caption cells draw their own raised edges, no grid line.
    CRect caption;
    ASSERT_TRUE(grid->GetCellRect(3, 0, &caption));
    // A raised caption edge: dark shadow at the bottom, highlight at the top and the face colour
    // inside.
    EXPECT_EQ(image.GetPixel(caption.left + 20, caption.bottom), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(image.GetPixel(caption.left + 20, caption.top), GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(image.GetPixel(caption.right - 5, caption.top + 5), GetSysColor(COLOR_3DFACE));
    // Below the last row: the grid's own background.
    CRect last;
    grid->GetCellRect(12, 1, &last);
    EXPECT_EQ(image.GetPixel(last.left + 5, last.bottom - 2), RGB(255, 255, 255));
}

TEST_F(PropertyGridTest, FocusCellIsFramedAndItsCaptionSunken)
{
    grid->SetFocusCell(4, 1);
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(4, 1, &cell));
    const WindowImage image(*grid);
    const COLORREF text = grid->GetDefaultCell(false, false)->GetTextClr();
    // The frame is one pixel wide, on the cell's left, right - 1 and bottom - 1 pixels, and drawn
    // in the default cell's text colour.
    EXPECT_EQ(image.GetPixel(cell.left, cell.top + 15), text);
    EXPECT_EQ(image.GetPixel(cell.right - 1, cell.top + 15), text);
    EXPECT_EQ(image.GetPixel(cell.left + 40, cell.bottom - 1), text);
    EXPECT_EQ(image.GetPixel(cell.right, cell.top + 15), kLine) << "the frame stays inside the grid lines";
    CRect caption;
    grid->GetCellRect(4, 0, &caption);
    // The focused row's caption is sunken, so its top edge takes the dark shadow where an
    // unfocused caption shows the highlight.
    EXPECT_EQ(image.GetPixel(caption.left + 20, caption.top), GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(PropertyGridTest, SelectedRowIsHighlighted)
{
    Click(6, 1);
    // The corner click selects everything; the next lines narrow the selection back to row 6 and
    // move the focus to row 8, leaving row 6 selected but unfocused.
    Click(0, 0);
    grid->SetSelectedRange(6, 1, 6, 1);
    grid->SetFocusCell(8, 1);
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(6, 1, &cell));
    const WindowImage image(*grid);
    // Selected cells are filled with the highlight colour right up to their left edge pixel.
    EXPECT_EQ(image.GetPixel(cell.left + 2, cell.top + 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(image.GetPixel(cell.left, cell.top + 2), GetSysColor(COLOR_HIGHLIGHT)) << "no frame when not focused";
    EXPECT_EQ(image.GetPixel(cell.right, cell.bottom), kLine) << "lines are drawn over the cells";

    // Focused and selected: highlighted, framed in the highlight text colour.
    Click(6, 1);
    const WindowImage focused(*grid);
    EXPECT_EQ(focused.GetPixel(cell.left + 2, cell.top + 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(focused.GetPixel(cell.left, cell.top + 2), GetSysColor(COLOR_HIGHLIGHTTEXT));
}

// The heading of the sort column carries an etched triangle at its right end: a shadow line
// with a light one a pixel below and right, the apex up for an ascending sort.
TEST_F(PropertyGridTest, SortMarkPointsTheWayTheRowsAreSorted)
{
    for (const bool ascending : { true, false }) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        // Sorts by the value column, which puts the mark in row 0 of column 1.
        ASSERT_TRUE(grid->SortTextItems(1, ascending));
        CRect heading;
        ASSERT_TRUE(grid->GetCellRect(0, 1, &heading));
        const WindowImage image(*grid);
        // Shadow pixels per pixel row of the heading's right end, top to bottom.
        std::vector<int> widths;
        int light = 0;
        // Scans the 30 pixels at the heading's right end, counting shadow pixels per row and
        // highlight pixels over all the rows.
        for (int y = heading.top; y < heading.bottom; ++y) {
            int width = 0;
            for (int x = heading.right - 30; x < heading.right; ++x) {
                width += image.GetPixel(x, y) == GetSysColor(COLOR_3DSHADOW);
                // The heading's top pixel row is skipped, because the raised caption edge there is
                // already highlight-coloured.
                light += image.GetPixel(x, y) == GetSysColor(COLOR_3DHIGHLIGHT) && y > heading.top;
            }
            if (width > 0) widths.push_back(width);
        }
        ASSERT_GE(widths.size(), 8u) << "a mark as tall as the heading's text, less 4";
        // Widths run from top to bottom, so the apex is the first counted row for an ascending
        // sort and the last for a descending one; a mark 8 rows tall, for example, needs an apex
        // of at most 2 pixels and a base of at least 7.
        const int apex = ascending ? widths.front() : widths.back();
        const int base = ascending ? widths.back() : widths.front();
        EXPECT_LE(apex, 2);
        EXPECT_GE(base, static_cast<int>(widths.size()) - 1);
        EXPECT_GT(light, 0) << "the light edge shows beside the shadow";
        // Nothing of the mark reaches the heading's text at the left.
        for (int y = heading.top + 3; y < heading.bottom - 1; ++y)
            EXPECT_NE(image.GetPixel(heading.left + heading.Width() / 2, y), GetSysColor(COLOR_3DSHADOW));
    }
}

TEST_F(PropertyGridTest, NothingIsPaintedWhileDrawingIsOff)
{
    // With redraw off, the colour change is stored but not painted.
    grid->SetRedraw(false);
    grid->SetItemBkColour(2, 1, RGB(255, 0, 0));
    CRect cell;
    grid->GetCellRect(2, 1, &cell);
    const WindowImage image(*grid);
    EXPECT_NE(image.GetPixel(cell.left + 3, cell.top + 3), RGB(255, 0, 0));
    // Turning redraw back on repaints the grid, so a fresh capture shows the red fill.
    grid->SetRedraw(true);
    const WindowImage after(*grid);
    EXPECT_EQ(after.GetPixel(cell.left + 3, cell.top + 3), RGB(255, 0, 0));
}

} // namespace
