/*
 * Checks how grid cells take their settings from the grid's default cells, measure their text,
 * draw into a white memory canvas and print, and how CMemDC buffers drawing until it goes out of
 * scope. Every cell is reached through a CGridCtrl whose fixed row and column decide which of its
 * default cells a cell falls back to. Drawing is checked by reading pixels back at chosen points
 * inside, on and just outside the cell rectangle. Each test builds its own grid and canvases, so
 * no state passes from one test to another.
 */
#include "CDC.h"
#include "CGridCtrl.h"
#include "CImageList.h"
#include "CMemDC.h"
#include "SysColors.h"
#include "WhiteCanvas.h"

#include <gtest/gtest.h>

namespace {

using namespace GridCellState;

// A white memory context to draw cells into.
struct Canvas : WhiteCanvas
{
    // The default 120 by 60 holds every rectangle drawn below; the widest reaches x 99 and the
    // tallest y 39.
    explicit Canvas(int width = 120, int height = 60) : WhiteCanvas(width, height) { }
};

TEST(GridCell, NewCellTakesEverythingFromItsDefaultCell)
{
    // The lookups at the end show the layout: row 0 and column 0 are the fixed areas of this three
    // by three grid.
    CGridCtrl grid(3, 3, 1, 1);
    // Made on its own, the cell has no grid yet, so each getter answers its own unset value and
    // there is no format or font to borrow.
    CGridCell cell;
    EXPECT_EQ(cell.GetText(), "");
    EXPECT_EQ(cell.GetImage(), -1);
    EXPECT_EQ(cell.GetData(), 0);
    EXPECT_EQ(cell.GetTextClr(), CLR_DEFAULT);
    EXPECT_EQ(cell.GetBackClr(), CLR_DEFAULT);
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(cell.GetFormat(), 0u) << "no grid, no default cell";
    EXPECT_EQ(cell.GetFont(), nullptr);

    // Once the cell knows its grid, format, margin and font come from the grid's non-fixed default
    // cell. The font checks compare pointers, so the cell hands out the default cell's own objects
    // rather than copies of them.
    cell.SetGrid(&grid);
    EXPECT_EQ(cell.GetFormat(), 0x8824u);
    EXPECT_EQ(cell.GetMargin(), grid.GetDefaultCell(false, false)->GetMargin());
    EXPECT_EQ(cell.GetFont(), grid.GetDefaultCell(false, false)->GetFont());
    EXPECT_EQ(cell.GetFontObject(), grid.GetDefaultCell(false, false)->GetFontObject());

    // Fixed cells pick the default cell of their area.
    EXPECT_EQ(grid.GetCell(0, 0)->GetDefaultCell(), grid.GetDefaultCell(true, true));
    // The two flags follow the cell's area. Cell (0, 2) lies in the fixed row only and gets (true,
    // false); cell (2, 0) lies in the fixed column only and gets (false, true).
    EXPECT_EQ(grid.GetCell(0, 2)->GetDefaultCell(), grid.GetDefaultCell(true, false));
    EXPECT_EQ(grid.GetCell(2, 0)->GetDefaultCell(), grid.GetDefaultCell(false, true));
}

TEST(GridCell, DefaultCellIsReadOnlyAndIgnoresCellData)
{
    CGridDefaultCell def;
    // The default cell overrides what it is given: SetState(Selected) still reads back ReadOnly,
    // yet IsReadOnly() answers false, and SetData(42) is dropped.
    def.SetState(Selected);
    def.SetData(42);
    EXPECT_EQ(def.GetState(), ReadOnly);
    EXPECT_FALSE(def.IsReadOnly());
    EXPECT_EQ(def.GetData(), 0);

    // Margin and size come from the message font: a space, and 1.5 times " XXXXXXXXXXXX ".
    CDC dc;
    // A memory context with the default cell's font selected measures text the same way the
    // default cell did, so the sizes below can be checked against it.
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(*def.GetFontObject());
    EXPECT_EQ(def.GetMargin(), static_cast<UINT>(dc.GetTextExtent(" ").cx));
    EXPECT_EQ(def.GetWidth(), dc.GetTextExtent(" XXXXXXXXXXXX ").cx);
    // The height is integer arithmetic. A measured height of 17 gives 17 * 3 / 2 = 25, and 16
    // gives 24.
    EXPECT_EQ(def.GetHeight(), dc.GetTextExtent(" XXXXXXXXXXXX ").cy * 3 / 2);
}

TEST(GridCell, CopyResolvesDefaultsAndKeepsOwnFont)
{
    CGridCtrl grid(2, 2);
    // The margin is set on the grid only, so the source cell reaches 7 through its default cell.
    grid.SetDefCellMargin(7);
    CGridCell source;
    source.SetGrid(&grid);
    source.SetText("abc");
    source.SetData(9);
    LOGFONTW font;
    font.lfHeight = -20;
    font.SetFaceName("Arial");
    source.SetFont(&font);

    CGridCell copy;
    // The copy has no grid. A gridless cell reports format 0, as the first test shows, so
    // assignment must store the margin and format the source had resolved.
    copy = source;
    EXPECT_EQ(copy.GetText(), "abc");
    EXPECT_EQ(copy.GetData(), 9);
    EXPECT_EQ(copy.GetMargin(), 7u) << "no grid of its own, yet the margin arrived resolved";
    EXPECT_EQ(copy.GetFormat(), 0x8824u);
    ASSERT_FALSE(copy.IsDefaultFont());
    EXPECT_EQ(copy.GetFont()->lfHeight, -20);
    // The copy holds its own font: the height is the same, but the storage is different.
    EXPECT_NE(copy.GetFont(), source.GetFont());
}

TEST(GridCell, TextExtentAddsMarginsAndFollowsFormatAndEscapement)
{
    CGridCtrl grid(2, 2);
    // A margin of 4 on each side adds 8 to both dimensions. For example, "x" measuring 7 by 16
    // gives an extent of 15 by 24.
    grid.SetDefCellMargin(4);
    CGridCellBase* cell = grid.GetCell(1, 1);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(*cell->GetFontObject());
    const CSize wide = dc.GetTextExtent("a much longer line");
    const CSize one = dc.GetTextExtent("x");

    EXPECT_EQ(cell->GetTextExtent("x", &dc), CSize(one.cx + 8, one.cy + 8));

    // With DT_WORDBREAK the newline splits the text into two lines. The width follows the longer
    // line plus 8, with one extra pixel allowed, and the height is two line heights plus 8.
    cell->SetFormat(DT_WORDBREAK);
    const CSize twoLines = cell->GetTextExtent("short\na much longer line", &dc);
    EXPECT_GE(twoLines.cx, wide.cx + 8);
    EXPECT_LE(twoLines.cx, wide.cx + 9);
    EXPECT_EQ(twoLines.cy, 2 * one.cy + 8);

    cell->SetFormat(DT_SINGLELINE);
    LOGFONTW vertical = *cell->GetFont();
    // LOGFONT escapement is given in tenths of a degree, so 900 turns the text a quarter turn.
    // Width and height of the extent swap, and a further 16 is added along the text.
    vertical.lfEscapement = 900;
    cell->SetFont(&vertical);
    // The cell's font object is selected again after SetFont, so plain measures "abc" in the
    // turned font.
    dc.SelectObject(*cell->GetFontObject());
    const CSize plain = dc.GetTextExtent("abc");
    EXPECT_EQ(cell->GetTextExtent("abc", &dc), CSize(plain.cy + 8, plain.cx + 8 + 16));

    // No text: the default cell's size.
    const auto* def = static_cast<CGridDefaultCell*>(grid.GetDefaultCell(false, false));
    // With empty text the extent is the default cell's own width and height, and no margin is
    // added.
    EXPECT_EQ(cell->GetTextExtent("", &dc), CSize(def->GetWidth(), def->GetHeight()));
}

// Pixels of single cells drawn into a white canvas. The cell rectangle is (10, 10)-(49, 29)
// inclusive, as the grid hands it over.
TEST(GridCell, FocusedCellIsFilledWiderAndFramedOnItsRectangle)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemBkColour(1, 1, RGB(200, 0, 0));
    grid.SetItemState(1, 1, Focused);
    Canvas canvas;
    // The rectangle handed to Draw is inclusive, so its right and bottom edges at 49 and 29 count
    // as inside the cell.
    ASSERT_TRUE(grid.GetCell(1, 1)->Draw(&canvas.dc, 1, 1, CRect(10, 10, 49, 29), false));
    const COLORREF text = grid.GetDefaultCell(false, false)->GetTextClr();
    // The fill covers (49, 29) and stops before (50, 30). The frame, in the default cell's text
    // colour, lies at (10, 10) and (48, 28), one pixel inside the fill; the red shows inside it at
    // (12, 12).
    EXPECT_EQ(canvas.dc.GetPixel(49, 29), RGB(200, 0, 0)) << "fill reaches the line pixel";
    EXPECT_EQ(canvas.dc.GetPixel(50, 30), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(10, 10), text);
    EXPECT_EQ(canvas.dc.GetPixel(48, 28), text) << "frame on the cell rectangle";
    EXPECT_EQ(canvas.dc.GetPixel(12, 12), RGB(200, 0, 0));

    // Focused and selected: highlight behind, frame in the highlight text colour.
    grid.SetItemState(1, 1, Focused | Selected);
    // A fresh canvas for each state keeps pixels left by the earlier draw from passing the checks.
    Canvas selected;
    grid.GetCell(1, 1)->Draw(&selected.dc, 1, 1, CRect(10, 10, 49, 29), false);
    // Selection wins over the cell's own red: the highlight colour fills the inside, and the frame
    // on the left edge takes the highlight text colour.
    EXPECT_EQ(selected.dc.GetPixel(12, 12), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected.dc.GetPixel(10, 20), GetSysColor(COLOR_HIGHLIGHTTEXT));
}

TEST(GridCell, SelectedAndColouredCellsAreFilledWithoutFrame)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemState(1, 1, Selected);
    Canvas canvas;
    grid.GetCell(1, 1)->Draw(&canvas.dc, 1, 1, CRect(10, 10, 49, 29), false);
    // Selected without focus, the highlight reaches both corners, (10, 10) and (49, 29), with no
    // frame colour at the corner.
    EXPECT_EQ(canvas.dc.GetPixel(10, 10), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(canvas.dc.GetPixel(49, 29), GetSysColor(COLOR_HIGHLIGHT));

    // Its own background is always filled, whatever the erase argument; a plain one is not.
    grid.SetItemBkColour(2, 2, RGB(0, 0, 200));
    // The blue cell is drawn with erase false and is still filled.
    grid.GetCell(2, 2)->Draw(&canvas.dc, 2, 2, CRect(60, 10, 99, 29), false);
    EXPECT_EQ(canvas.dc.GetPixel(60, 10), RGB(0, 0, 200));
    // The whole canvas is first painted an odd colour. If (61, 11) keeps that colour after a plain
    // cell is drawn with erase false, the plain cell filled nothing.
    canvas.dc.FillSolidRect(0, 0, 120, 60, RGB(1, 2, 3));
    grid.GetCell(2, 1)->Draw(&canvas.dc, 2, 1, CRect(60, 10, 99, 29), false);
    EXPECT_EQ(canvas.dc.GetPixel(61, 11), RGB(1, 2, 3));
}

TEST(GridCell, FixedCellsShowRaisedOrSunkenEdges)
{
    CGridCtrl grid(3, 3, 1, 1);
    Canvas raised;
    // Cell (2, 0) is in the fixed column. With erase true it is drawn raised: the 3D highlight
    // colour on its left and top, and the dark shadow colour on its right at x 49 and its bottom
    // at y 29.
    grid.GetCell(2, 0)->Draw(&raised.dc, 2, 0, CRect(10, 10, 49, 29), true);
    EXPECT_EQ(raised.dc.GetPixel(10, 10), GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(raised.dc.GetPixel(10, 28), GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(raised.dc.GetPixel(49, 15), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(raised.dc.GetPixel(20, 29), GetSysColor(COLOR_3DDKSHADOW));

    // In the focus cell's row: sunken.
    grid.SetFocusCell(2, 1);
    Canvas sunken;
    // With the focus cell at (2, 1), the fixed cell of that row is drawn sunken: dark shadow at
    // the top left, 3D light at the bottom right.
    grid.GetCell(2, 0)->Draw(&sunken.dc, 2, 0, CRect(10, 10, 49, 29), true);
    EXPECT_EQ(sunken.dc.GetPixel(10, 10), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(sunken.dc.GetPixel(49, 29), GetSysColor(COLOR_3DLIGHT));

    CGridCtrl noLines(3, 3, 1, 1);
    noLines.SetGridLines(0);
    Canvas plain;
    noLines.GetCell(2, 0)->Draw(&plain.dc, 2, 0, CRect(10, 10, 49, 29), true);
    // Once SetGridLines(0) is set on a fresh grid, the same fixed cell shows the fixed column's
    // default background at its corner instead of an edge.
    EXPECT_EQ(plain.dc.GetPixel(10, 10), noLines.GetDefaultCell(false, true)->GetBackClr());
}

TEST(GridCell, TextIsDrawnInsideTheMargin)
{
    CGridCtrl grid(2, 2);
    // With a margin of 5 and the rectangle's left edge at 10, the ink may start no earlier than x
    // 15. The upper bound of 18 leaves a few pixels for where the first glyph's ink begins.
    grid.SetDefCellMargin(5);
    grid.SetItemText(1, 1, "WWWW");
    Canvas canvas;
    grid.GetCell(1, 1)->Draw(&canvas.dc, 1, 1, CRect(10, 10, 89, 39), true);
    int firstInk = -1;
    // Columns are scanned left to right, each one top to bottom, stopping at the first pixel that
    // is not white. If no ink is found, firstInk stays -1 and the first check fails.
    for (int x = 10; x < 90 && firstInk < 0; x++) {
        for (int y = 10; y < 40; y++) {
            if (canvas.dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                firstInk = x;
                break;
            }
        }
    }
    EXPECT_GE(firstInk, 15);
    EXPECT_LE(firstInk, 18);
}

// A list of one red 4 x 3 image.
struct RedImage
{
    CImageList list;
    RedImage()
    {
        Canvas red(4, 3);
        red.dc.FillSolidRect(0, 0, 4, 3, RGB(255, 0, 0));
        list.Create(4, 3, ILC_MASK, 1, 1);
        // In CImageList::Add the colour argument marks the transparent pixels. Magenta does not
        // occur in the red bitmap, so all 4 x 3 pixels stay opaque.
        list.Add(&red.bitmap, RGB(255, 0, 255));
    }
};

TEST(GridCell, ImageIsDrawnInTheMarginCornerAndPushesTheTextRight)
{
    CGridCtrl grid(2, 2);
    grid.SetDefCellMargin(2);
    RedImage image;
    grid.SetImageList(&image.list);
    CGridCellBase* cell = grid.GetCell(1, 1);
    // The extent without an image serves as the baseline for the growth checked below.
    const CSize plainExtent = cell->GetCellExtent(nullptr);

    // An index the list does not hold counts as no image.
    for (const int index : { -1, 1 }) {
        grid.SetItemImage(1, 1, index);
        CRect text(10, 10, 89, 39);
        cell->GetTextRect(&text);
        EXPECT_EQ(text.left, 10) << index;
    }

    grid.SetItemImage(1, 1, 0);
    CRect text(10, 10, 89, 39);
    cell->GetTextRect(&text);
    // Image 0 pushes the text to 10 + 4 (image width) + 1 + 2 (margin) = 17.
    EXPECT_EQ(text.left, 10 + 4 + 1 + 2);
    const CSize extent = cell->GetCellExtent(nullptr);
    EXPECT_EQ(extent.cx, plainExtent.cx + 4 + 2);
    // The width grows by the image width 4 plus the margin 2. The height is at least the image
    // height 3, plus both margins of 2, plus 1, which makes 8.
    EXPECT_EQ(extent.cy, std::max(plainExtent.cy, 3 + 2 * 2 + 1));

    Canvas canvas;
    cell->Draw(&canvas.dc, 1, 1, CRect(10, 10, 49, 29), true);
    EXPECT_EQ(canvas.dc.GetPixel(12, 12), RGB(255, 0, 0));
    // The image's top-left corner sits at (12, 12), inside the margin. Its 4 x 3 pixels end at
    // (15, 14), so (16, 12) lies beyond it.
    EXPECT_EQ(canvas.dc.GetPixel(15, 14), RGB(255, 0, 0));
    EXPECT_NE(canvas.dc.GetPixel(16, 12), RGB(255, 0, 0));
    Canvas tooSmall;
    // The rectangle (10, 10)-(14, 14) is too small to hold the image.
    cell->Draw(&tooSmall.dc, 1, 1, CRect(10, 10, 14, 14), true);
    EXPECT_NE(tooSmall.dc.GetPixel(12, 12), RGB(255, 0, 0)) << "an image that does not fit is left out";
    Canvas printed;
    cell->PrintCell(&printed.dc, 1, 1, CRect(10, 10, 49, 29));
    // Printed, the image reaches the rectangle's top row at y 10, two rows above where Draw placed
    // it.
    EXPECT_EQ(printed.dc.GetPixel(12, 10), RGB(255, 0, 0));
}

TEST(GridCell, PrintingShadesFixedAndColouredCellsOnly)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemBkColour(2, 2, RGB(0, 200, 0));
    Canvas canvas;
    grid.GetCell(1, 0)->PrintCell(&canvas.dc, 1, 0, CRect(0, 0, 29, 19));
    grid.GetCell(1, 1)->PrintCell(&canvas.dc, 1, 1, CRect(30, 0, 59, 19));
    // The three cells print side by side: the fixed cell (1, 0), the plain cell (1, 1) and the
    // green cell (2, 2).
    grid.GetCell(2, 2)->PrintCell(&canvas.dc, 2, 2, CRect(60, 0, 89, 19));
    EXPECT_EQ(canvas.dc.GetPixel(10, 10), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(canvas.dc.GetPixel(40, 10), RGB(255, 255, 255));
    // With shaded print-out, the fixed cell gets the 3D face colour, the plain cell stays white,
    // and the green fill reaches the inclusive corner (89, 19).
    EXPECT_EQ(canvas.dc.GetPixel(89, 19), RGB(0, 200, 0));

    // With shading off, a fixed cell prints white like any plain cell.
    grid.SetShadedPrintOut(false);
    Canvas plain;
    grid.GetCell(1, 0)->PrintCell(&plain.dc, 1, 0, CRect(0, 0, 29, 19));
    EXPECT_EQ(plain.dc.GetPixel(10, 10), RGB(255, 255, 255));
}

TEST(MemDC, CollectsOnlyTheClipBoxAndCopiesItInPlace)
{
    Canvas target(100, 80);
    // Make the target's drawable area a part of it, as a paint of one invalid cell does.
    target.dc.SetBkColor(RGB(9, 9, 9));
    {
        CDC area;
        area.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&area, 30, 20);
        area.SelectObject(bitmap);
        // A 30 by 20 bitmap with the window origin moved to (40, 30) makes the logical area (40,
        // 30)-(70, 50). CMemDC reports exactly this area as DrawnRect.
        area.SetWindowOrg(40, 30);
        area.SetBkColor(RGB(255, 255, 255));
        {
            CMemDC mem(&area);
            EXPECT_EQ(mem.DrawnRect(), CRect(40, 30, 70, 50));
            mem.SetPixel(45, 35, RGB(0, 0, 255));
            mem.FillSolidRect(60, 40, 5, 5, RGB(0, 255, 0));
            // While mem lives, drawing goes to its buffer, and the area still shows the pixel it
            // had before.
            EXPECT_EQ(area.GetPixel(45, 35), RGB(0, 0, 0)) << "nothing reaches the target before the end";
        }
        // Leaving the scope destroys mem, which copies its buffer onto the area at the same
        // logical coordinates.
        EXPECT_EQ(area.GetPixel(45, 35), RGB(0, 0, 255));
        EXPECT_EQ(area.GetPixel(62, 42), RGB(0, 255, 0));
        // Pixels nobody drew come out in the area's background colour, white here, so the buffer
        // starts out filled with the background of the context it was made for.
        EXPECT_EQ(area.GetPixel(41, 31), RGB(255, 255, 255)) << "filled with the target's background";
    }
}

} // namespace
