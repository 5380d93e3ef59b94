/*
 * Paints the grid window. OnPaint passes OnDraw either a CMemDC built on the paint DC, when double
 * buffering is on, or the paint DC itself. OnDraw fills the background regions through EraseBkgnd.
 * It then draws the fixed corner, the fixed columns, the fixed rows and the scrolled cells, and
 * last the grid lines. Both methods work only with a rectangular clip box and return without
 * painting for any other clip region. Cell rectangles are built by stacking row heights and column
 * widths from the top-left, skipping any row or column of size zero or less. HintCacheStart and
 * HintCacheEnd bracket the drawing.
 */
#include "CGridCtrl.h"
#include "CMemDC.h"
#include "CPaintDC.h"

void CGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        CMemDC memDC(&dc);
        OnDraw(&memDC);
    } else {
        OnDraw(&dc);
    }
}

bool CGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnDraw paints the background.
    return true;
}

// Fills up to six regions, each with its own brush, and each only when the clip box reaches into
// it. The regions are the fixed corner, the fixed column strip down to the bottom of the visible
// cells, the fixed row strip across to their right edge, the visible non-fixed cells in the
// default cell colour, and the grid background right of and below the cells. A repaint of a small
// area therefore touches only the regions it overlaps.
void CGridCtrl::EraseBkgnd(CDC* pDC)
{
    CRect clip;
    if (pDC->GetClipBox(&clip) != SIMPLEREGION) return;
    CRect visible;
    // Only the pixel rectangle is used here; its right and bottom edges divide the cell area from
    // the empty background.
    GetVisibleNonFixedCellRange(&visible);
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    const CBrush corner(m_cellFixedRowColDef.GetBackClr());
    const CBrush fixedRow(m_cellFixedRowDef.GetBackClr());
    const CBrush fixedCol(m_cellFixedColDef.GetBackClr());
    const CBrush normal(m_cellDefault.GetBackClr());
    const CBrush background(m_crGridBkColour);

    if (clip.left < fixedWidth && clip.top < fixedHeight)
        pDC->FillRect(CRect(clip.left, clip.top, fixedWidth, fixedHeight), &corner);
    if (clip.left < fixedWidth && clip.top < visible.bottom)
        pDC->FillRect(CRect(clip.left, clip.top, fixedWidth, visible.bottom), &fixedCol);
    if (clip.top < fixedHeight && clip.right > fixedWidth && clip.left < visible.right)
        pDC->FillRect(CRect(fixedWidth - 1, clip.top, visible.right, fixedHeight), &fixedRow);
    CRect cells;
    // The overlap's left and top are raised to the fixed sizes, so this fill never covers the
    // fixed row or column. Example: fixedWidth 40 and cells.left 10 give a fill starting at x 40.
    if (cells.IntersectRect(visible, clip)) {
        pDC->FillRect(
            CRect(std::max(fixedWidth, cells.left), std::max(fixedHeight, cells.top), cells.right, cells.bottom),
            &normal);
    }
    // Right of the cells the background spans the whole clip height. Below them it stops at
    // visible.right, so the lower-right corner is filled only once.
    if (visible.right < clip.right) pDC->FillRect(CRect(visible.right, clip.top, clip.right, clip.bottom), &background);
    if (visible.bottom < clip.bottom && clip.left < visible.right)
        pDC->FillRect(CRect(clip.left, visible.bottom, visible.right, clip.bottom), &background);
}

void CGridCtrl::OnDraw(CDC* pDC)
{
    // With drawing turned off nothing is painted, not even the background.
    if (!m_bAllowDraw) return;
    CRect clip;
    if (pDC->GetClipBox(&clip) != SIMPLEREGION) return;
    EraseBkgnd(pDC);

    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    // topLeft and visible give the first and last scrolled row and column in view, and the three
    // area calls below draw between them.
    const CCellID topLeft = GetTopleftNonFixedCell();
    CRect visibleRect;
    const CCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    HintCacheStart(visible);

    const auto drawCell = [&](int row, int col, const CRect& rect) {
        CGridCellBase* cell = GetCell(row, col);
        if (!cell) return;
        cell->SetCoords(row, col);
        cell->Draw(pDC, row, col, rect, false);
    };

    // The fixed corner, whatever the clip box.
    CRect rect;
    // A bottom of -1 puts the first row's top at 0, and each later row starts one pixel below the
    // previous bottom. Example: a row 20 high covers y 0 to 19, and the next row starts at y 20.
    rect.bottom = -1;
    for (int row = 0; row < m_nFixedRows; row++) {
        if (GetRowHeight(row) <= 0) continue;
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        for (int col = 0; col < m_nFixedCols; col++) {
            if (GetColumnWidth(col) <= 0) continue;
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            drawCell(row, col, rect);
        }
    }

    // The other three areas skip what lies outside the clip box and stop at its far edges.
    const auto drawArea = [&](int firstRow, int lastRow, int top, int firstCol, int lastCol, int left) {
        // The stack starts one pixel above top, so the first row begins exactly at top. Rows above
        // the clip box are still stacked, which keeps later rows in place, and the first row
        // wholly below the clip box ends the loop.
        CRect cellRect;
        cellRect.bottom = top - 1;
        for (int row = firstRow; row <= lastRow; row++) {
            if (GetRowHeight(row) <= 0) continue;
            cellRect.top = cellRect.bottom + 1;
            cellRect.bottom = cellRect.top + GetRowHeight(row) - 1;
            if (cellRect.top > clip.bottom) break;
            if (cellRect.bottom < clip.top) continue;
            cellRect.right = left - 1;
            for (int col = firstCol; col <= lastCol; col++) {
                if (GetColumnWidth(col) <= 0) continue;
                cellRect.left = cellRect.right + 1;
                cellRect.right = cellRect.left + GetColumnWidth(col) - 1;
                if (cellRect.left > clip.right) break;
                if (cellRect.right < clip.left) continue;
                drawCell(row, col, cellRect);
            }
        }
    };
    // Three areas are drawn in turn: the fixed columns beside the scrolled rows, the fixed rows
    // above the scrolled columns, and then the scrolled cells. Scrolled areas start at the fixed
    // width or height, so none of them overlaps the corner.
    drawArea(topLeft.row, visible.maxRow, fixedHeight, 0, m_nFixedCols - 1, 0);
    drawArea(0, m_nFixedRows - 1, 0, topLeft.col, visible.maxCol, fixedWidth);
    drawArea(topLeft.row, visible.maxRow, fixedHeight, topLeft.col, visible.maxCol, fixedWidth);

    const CPen pen(PS_SOLID, 0, m_crGridLineColour);
    pDC->SelectObject(pen);
    // A value of 2 or 3 draws vertical lines, and 1 or 3 draws horizontal ones. Each line sits on
    // the last pixel of its column: with fixedWidth 40 and a column 60 wide, the first line is at
    // x 99.
    if (m_nGridLines == 2 || m_nGridLines == 3) {
        int x = fixedWidth;
        for (int col = topLeft.col; col <= visible.maxCol; col++) {
            if (GetColumnWidth(col) <= 0) continue;
            x += GetColumnWidth(col);
            pDC->MoveTo(x - 1, fixedHeight);
            pDC->LineTo(x - 1, visibleRect.bottom);
        }
    }
    if (m_nGridLines == 1 || m_nGridLines == 3) {
        int y = fixedHeight;
        for (int row = topLeft.row; row <= visible.maxRow; row++) {
            if (GetRowHeight(row) <= 0) continue;
            y += GetRowHeight(row);
            pDC->MoveTo(fixedWidth, y - 1);
            pDC->LineTo(visibleRect.right, y - 1);
        }
    }
    // The null pen is selected so that pen is no longer selected in the DC when it goes out of
    // scope.
    CPen nullPen;
    nullPen.CreateStockObject(NULL_PEN);
    pDC->SelectObject(nullPen);
    HintCacheEnd();
}
