/*
 * Maps between cell indices and client-area pixels along either axis. ScanAxis is the shared step:
 * it adds up row heights or column widths from a start index until a pixel limit. AxisOffset and
 * AxisIndexAt build on it. Fixed rows and columns always sit from pixel 0. Non-fixed ones follow
 * the fixed block, starting from the top-left non-fixed cell. That cell is cached in
 * m_idTopLeftCell and worked out from the scroll positions; origins, hit tests and visible ranges
 * are measured from it.
 */
#include "CGridCtrl.h"

#include <climits>

int CGridCtrl::AxisOffset(GridAxis axis, int n, int first) const
{
    // A fixed index is placed by summing the fixed sizes before it from pixel 0. A non-fixed one
    // is placed by summing from the top-left non-fixed index, after the whole fixed block. E.g.
    // fixed height 20, rows 3 and 4 each 20 high, first 3: row 5 starts at 20+20+20=60.
    if (n < AxisFixedCount(axis)) return ScanAxis(axis, 0, n, 0, INT_MAX).end;
    return ScanAxis(axis, first, n, AxisFixedSize(axis), INT_MAX).end;
}

// Stops at the index whose size brings end to limit or past it; that index is included in end. If
// limit is never reached, stop equals to and end is the far edge of index to-1.
CGridCtrl::AxisScan CGridCtrl::ScanAxis(GridAxis axis, int from, int to, int start, int limit) const
{
    AxisScan scan { from, start };
    for (; scan.stop < to; scan.stop++) {
        scan.end += AxisSize(axis, scan.stop);
        if (scan.end >= limit) break;
    }
    return scan;
}

int CGridCtrl::AxisIndexAt(GridAxis axis, int pos, int first, bool bAllowFixed) const
{
    if (pos < 0) return -1;
    const int fixedSize = AxisFixedSize(axis);
    // Using pos+1 as the limit stops the scan on the index that contains pos. E.g. fixed widths
    // 30,30 and pos 45: 30<46, then 60>=46, so index 1.
    if (pos < fixedSize) return bAllowFixed ? ScanAxis(axis, 0, AxisFixedCount(axis), 0, pos + 1).stop : -1;
    const int n = ScanAxis(axis, first, AxisCount(axis), fixedSize, pos + 1).stop;
    // Running past the last index means the point lies beyond the grid.
    return n >= AxisCount(axis) ? -1 : n;
}

int CGridCtrl::FirstShown(GridAxis axis, int n, int step, int stop) const
{
    // Skips zero-size (hidden) lines in the direction of step. The result equals stop when every
    // line up to it is hidden.
    while ((step > 0 ? n < stop : n > stop) && AxisSize(axis, n) <= 0)
        n += step;
    return n;
}

bool CGridCtrl::GetCellOrigin(int nRow, int nCol, CPoint* p)
{
    if (!IsValid(nRow, nCol)) return false;
    CCellID topLeft;
    // When both indices are fixed, the top-left lookup is skipped; AxisOffset then ignores first.
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols) topLeft = GetTopleftNonFixedCell();
    // A non-fixed row or column scrolled off before the top-left cell has no on-screen origin.
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col)) return false;
    p->x = AxisOffset(GridAxis::Columns, nCol, topLeft.col);
    p->y = AxisOffset(GridAxis::Rows, nRow, topLeft.row);
    return true;
}

bool CGridCtrl::GetCellRect(int nRow, int nCol, CRect* pRect)
{
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin)) return false;
    pRect->left = origin.x;
    pRect->top = origin.y;
    // Right and bottom are inclusive: a 50-wide column at x 0 spans 0..49.
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return true;
}

bool CGridCtrl::GetTextRect(int nRow, int nCol, CRect* pRect)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, pRect)) return false;
    return cell->GetTextRect(pRect);
}

bool CGridCtrl::GetCellRangeRect(const CCellRange& cellRange, CRect* pRect)
{
    CPoint minOrigin;
    CPoint maxOrigin;
    if (!GetCellOrigin(cellRange.minRow, cellRange.minCol, &minOrigin)) return false;
    if (!GetCellOrigin(cellRange.maxRow, cellRange.maxCol, &maxOrigin)) return false;
    pRect->left = minOrigin.x;
    pRect->top = minOrigin.y;
    // The rectangle runs from the min cell's origin to the max cell's inclusive far edge. It fails
    // if either corner is scrolled off before the top-left cell.
    pRect->right = maxOrigin.x + GetColumnWidth(cellRange.maxCol) - 1;
    pRect->bottom = maxOrigin.y + GetRowHeight(cellRange.maxRow) - 1;
    return true;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point, bool bAllowFixedCellCheck)
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    CCellID cell;
    // When fixed cells are not tested and there is no valid non-fixed top-left cell, nothing can
    // be hit, so the default cell is returned.
    if (!bAllowFixedCellCheck && !IsValid(topLeft)) return cell;
    cell.col = AxisIndexAt(GridAxis::Columns, point.x, topLeft.col, bAllowFixedCellCheck);
    cell.row = AxisIndexAt(GridAxis::Rows, point.y, topLeft.row, bAllowFixedCellCheck);
    return cell;
}

CCellID CGridCtrl::GetTopleftNonFixedCell(bool bForceRecalculation)
{
    // A valid cached cell is reused unless recalculation is forced.
    if (m_idTopLeftCell.IsValid() && !bForceRecalculation) return m_idTopLeftCell;

    // The first non-fixed row or column whose start the scroll position has not passed, but never
    // beyond the last one.
    const auto firstShown = [this](GridAxis axis, int scrollPos) {
        int n = AxisFixedCount(axis);
        int end = 0;
        // E.g. scroll position 25 with non-fixed heights of 10: end goes 10, 20, 30, giving fixed
        // count + 3, the row that starts at 30. Stopping at count-1 keeps the result a real row
        // even when the scroll position lies past the end.
        while (end < scrollPos && n < AxisCount(axis) - 1)
            end += AxisSize(axis, n++);
        return n;
    };
    m_idTopLeftCell.col = firstShown(GridAxis::Columns, GetScrollPos32(SB_HORZ));
    m_idTopLeftCell.row = firstShown(GridAxis::Rows, GetScrollPos32(SB_VERT));
    return m_idTopLeftCell;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(CRect* pRect, bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);
    // The scan stops on the row that crosses the client bottom, so a partly shown last row is
    // included; end gives the painted extent.
    const AxisScan rows = ScanAxis(GridAxis::Rows, topLeft.row, m_nRows, GetFixedRowHeight(), client.bottom);
    const AxisScan cols = ScanAxis(GridAxis::Columns, topLeft.col, m_nCols, GetFixedColumnWidth(), client.right);
    if (pRect) pRect->SetRect(0, 0, std::min(cols.end, client.right), std::min(rows.end, client.bottom));
    // A scan that runs to the end returns the count itself, so stop is clamped to the last index.
    return { topLeft.row, topLeft.col, std::min(rows.stop, m_nRows - 1), std::min(cols.stop, m_nCols - 1) };
}

CCellRange CGridCtrl::GetVisibleFixedCellRange(CRect* pRect, bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);
    const AxisScan rows = ScanAxis(GridAxis::Rows, topLeft.row, m_nRows, GetFixedRowHeight(), client.bottom);
    // The fixed columns are scanned from 0, beside the same visible non-fixed rows.
    const AxisScan cols = ScanAxis(GridAxis::Columns, 0, m_nFixedCols, 0, client.right);
    if (pRect) pRect->SetRect(0, 0, std::min(cols.end, client.right), std::min(rows.end, client.bottom));
    return { topLeft.row, 0, std::min(rows.stop, m_nRows - 1), std::min(cols.stop, m_nCols - 1) };
}

CCellRange CGridCtrl::GetFullyVisibleNonFixedCellRange(bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);
    // The last row or column that the window shows whole.
    const auto lastWhole = [this](GridAxis axis, int first, int start, int limit) {
        const AxisScan scan = ScanAxis(axis, first, AxisCount(axis), start, limit);
        const int last = std::min(scan.stop, AxisCount(axis) - 1);
        // If the stop line ends past the edge (end > limit), it is cut, and the one before it is
        // the last whole one. E.g. limit 100 with lines ending at 90 and 110: the second is cut,
        // so the first is returned. A line that ends exactly at the limit counts as whole.
        return last > 0 && scan.end > limit ? last - 1 : last;
    };
    return { topLeft.row, topLeft.col, lastWhole(GridAxis::Rows, topLeft.row, GetFixedRowHeight(), client.bottom),
        lastWhole(GridAxis::Columns, topLeft.col, GetFixedColumnWidth(), client.right) };
}

bool CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!HasWindow()) return false;
    const CCellID topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col)) return false;
    const CRect client = ClientRect();
    // A cell counts as visible when its origin lies inside the client area, even if the right or
    // bottom edge cuts it.
    return AxisOffset(GridAxis::Columns, nCol, topLeft.col) < client.right
        && AxisOffset(GridAxis::Rows, nRow, topLeft.row) < client.bottom;
}
