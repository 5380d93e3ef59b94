/*
 * Handles dragging of row and column dividers. MouseOverResizeArea tells whether the mouse is near
 * a divider inside the fixed caption band. StartResize chooses which row or column the drag sizes,
 * writes that index into m_LeftClickDownCell, sets m_MouseMode and confines the cursor. EndResize
 * reads that cell back and sets its size from the release point, so it must come after
 * StartResize. Both axes share one path through the GridAxis helpers.
 */
#include "CGridCtrl.h"

#include "Cursors.h"

bool CGridCtrl::MouseOverColumnResizeArea(CPoint& point)
{
    return MouseOverResizeArea(GridAxis::Columns, point);
}

bool CGridCtrl::MouseOverRowResizeArea(CPoint& point)
{
    return MouseOverResizeArea(GridAxis::Rows, point);
}

// A point within m_nResizeCaptureRange of a cell's far edge counts. So does one near its near
// edge, except in the first row or column, which has no divider before it. Example: range 4 and a
// column from x 100, 50 wide: x 102 and x 147 count, x 110 does not.
bool CGridCtrl::MouseOverResizeArea(GridAxis axis, CPoint point)
{
    // Dividers are grabbed only in the captions across them.
    const GridAxis across = Across(axis);
    if (Along(across, point) < 0 || Along(across, point) >= AxisFixedSize(across)) return false;
    const CCellID cell = GetCellFromPt(point);
    CPoint origin;
    if (!GetCellOrigin(cell, &origin)) return false;
    const int start = Along(axis, origin);
    const int end = start + AxisSize(axis, AxisIndex(axis, cell));
    const int pos = Along(axis, point);
    return (pos - start < m_nResizeCaptureRange && AxisIndex(axis, cell) != 0) || end - pos < m_nResizeCaptureRange;
}

void CGridCtrl::StartResize(GridAxis axis, CPoint point)
{
    m_MouseMode = axis == GridAxis::Columns ? MouseSizingCol : MouseSizingRow;
    const int last = AxisCount(axis) - 1;
    int& index = AxisIndex(axis, m_LeftClickDownCell);
    // The origin of the row or column being sized, in the first fixed row or column.
    const auto lineOrigin = [&](CPoint* origin) {
        return axis == GridAxis::Columns ? GetCellOrigin(0, index, origin) : GetCellOrigin(index, 0, origin);
    };

    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int visibleEnd = axis == GridAxis::Columns ? visible.right : visible.bottom;
    // A last line thinner than the capture range is hard to grab at its own edge. A press near the
    // end of the visible cells therefore picks that line.
    if (AxisSize(axis, last) < m_nResizeCaptureRange
        && std::abs(Along(axis, point) - visibleEnd) < m_nResizeCaptureRange)
        index = last;
    CPoint start;
    if (!lineOrigin(&start)) return;
    const bool leadingBorder = Along(axis, point) - Along(axis, start) < m_nResizeCaptureRange;
    if (!HiddenCanReopen(axis) && !(!leadingBorder && index == last)) {
        // Hidden rows and columns stay hidden: the border belongs to the nearest shown one before it.
        int n = leadingBorder ? index - 1 : index;
        while (n >= 0 && AxisSize(axis, n) <= 0)
            n--;
        if (n < 0) return;
        index = leadingBorder ? n + 1 : n;
    }
    // A press near a leading edge sizes the previous line, whose far edge it is, unless the thin
    // last line was picked. In that case start moves to the previous line's origin.
    if (leadingBorder && !(index == last && AxisSize(axis, last) < m_nResizeCaptureRange)) {
        index--;
        if (!lineOrigin(&start)) return;
    }

    // The cursor stays between the sized line's start and the window's far edge.
    const CRect client = ClientRect();
    CRect clip = client;
    if (axis == GridAxis::Columns) {
        // Example: start.x 200, client width 800, fixed width 50: the cursor is held between x 201
        // and 751 before conversion to screen coordinates.
        clip.left = start.x + 1;
        clip.right = clip.left + client.Width() - GetFixedColumnWidth();
    } else {
        clip.top = start.y + 1;
        clip.bottom = clip.top + client.Height() - GetFixedRowHeight();
    }
    ClientToScreen(&clip);
    ClipCursor(&clip);
}

void CGridCtrl::EndResize(GridAxis axis, CPoint point)
{
    // A release at the press point, or at (0, 0), changes nothing.
    if (point == m_LeftClickDownPoint || point == CPoint(0, 0)) return;
    CPoint start;
    if (!GetCellOrigin(m_LeftClickDownCell, &start)) return;
    // The new size is the distance from the cell's origin to the release point, at least 0 when
    // hiding is allowed and 1 otherwise. Example: origin x 100 and release x 160 give 60, and
    // release x 90 gives 0 or 1.
    const int size = std::max(Along(axis, point) - Along(axis, start), MayHide(axis) ? 0 : 1);
    if (axis == GridAxis::Columns)
        SetColumnWidth(m_LeftClickDownCell.col, size);
    else
        SetRowHeight(m_LeftClickDownCell.row, size);
    // The scroll ranges are reset to match the new total size before the repaint.
    ResetScrollBars();
    Invalidate();
}
