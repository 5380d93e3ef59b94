/*
 * Scrolls the grid in answer to scroll-bar messages. OnHScroll and OnVScroll both forward to
 * ScrollAlong, which moves the 32-bit scroll position of the chosen axis and invalidates what
 * changed. A line step moves by the size of the next or previous shown row or column. A page step
 * moves by the client size less the fixed band, and thumb messages take the tracked position.
 * EnsureVisible sends the same messages to its own window until the cell is in view, then returns
 * focus to the window that had it.
 */
#include "CGridCtrl.h"

void CGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    ScrollAlong(GridAxis::Columns, nSBCode);
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    ScrollAlong(GridAxis::Rows, nSBCode);
}

// The codes of the two bars share their values: SB_LINEUP is SB_LINELEFT, SB_TOP is SB_LEFT, and so on.
void CGridCtrl::ScrollAlong(GridAxis axis, UINT nSBCode)
{
    // Any edit in progress ends and the title tip hides before the view moves.
    EndEditing();
    m_TitleTip.Hide();

    const bool rows = axis == GridAxis::Rows;
    const int bar = rows ? SB_VERT : SB_HORZ;
    const int scrollMax = rows ? m_nVScrollMax : m_nHScrollMax;
    const int scrollPos = GetScrollPos32(bar);
    const CCellID topLeft = GetTopleftNonFixedCell();
    const int first = AxisIndex(axis, topLeft);
    const int fixedCount = AxisFixedCount(axis);
    const auto pageSize = [&] {
        const CRect client = ClientRect();
        return (rows ? client.Height() : client.Width()) - AxisFixedSize(axis);
    };
    switch (nSBCode) {
    case SB_LINEDOWN:
        if (scrollPos < scrollMax) {
            // The step is the size of the first shown line from the top-left one onwards, so
            // hidden lines are skipped. The repaint happens only if the position read back differs
            // from before.
            const int n = FirstShown(axis, first, 1, AxisCount(axis) - 1);
            SetScrollPos32(bar, scrollPos + AxisSize(axis, n));
            if (GetScrollPos32(bar) != scrollPos) InvalidateNonFixedArea(rows);
        }
        break;
    case SB_LINEUP:
        // Scrolling up needs a line before the top-left one. The step is the size of the nearest
        // shown line, and the position never goes below 0.
        if (scrollPos > 0 && first > fixedCount) {
            const int n = FirstShown(axis, first - 1, -1, fixedCount);
            SetScrollPos32(bar, std::max(0, scrollPos - AxisSize(axis, n)));
            InvalidateNonFixedArea(rows);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < scrollMax) {
            // Example: a client height of 500 and a fixed height of 40 give steps of 460, capped
            // at the scroll maximum.
            SetScrollPos32(bar, std::min(scrollMax, scrollPos + pageSize()));
            InvalidateNonFixedArea(rows);
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0) {
            SetScrollPos32(bar, std::max(0, scrollPos - pageSize()));
            InvalidateNonFixedArea(rows);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(bar, GetScrollPos32(bar, true));
        // The row is cleared before the new top-left cell is compared with the old one, and only a
        // different cell triggers a repaint.
        m_idTopLeftCell.row = -1;
        if (GetTopleftNonFixedCell() != topLeft) InvalidateNonFixedArea(rows);
        break;
    case SB_TOP:
        if (scrollPos > 0) {
            SetScrollPos32(bar, 0);
            // A jump to either end invalidates the whole window, not just the non-fixed area.
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < scrollMax) {
            SetScrollPos32(bar, scrollMax);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!m_bAllowDraw) return;
    CWnd* focus = GetFocus();
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // A negative count runs its loop zero times, so a cell inside the visible range sends no line
    // messages.
    const int right = nCol - visible.maxCol;
    const int left = visible.minCol - nCol;
    const int down = nRow - visible.maxRow;
    const int up = visible.minRow - nRow;

    for (int i = 1; i <= right; i++) {
        if (GetColumnWidth(visible.maxCol + i) > 0) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    }
    for (int i = 1; i <= left; i++) {
        if (GetColumnWidth(visible.minCol - i) > 0) SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    }
    for (int i = 1; i <= down; i++) {
        if (GetRowHeight(visible.maxRow + i) > 0) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    }
    for (int i = 1; i <= up; i++) {
        if (GetRowHeight(visible.minRow - i) > 0) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    }

    CRect rect;
    if (GetCellRect(nRow, nCol, &rect)) {
        const CRect client = ClientRect();
        // A scroll that no longer moves ends the loop: a cell larger than the view never fits.
        while (rect.right > client.right && rect.left > GetFixedColumnWidth() && (m_nBarState & 0x1)) {
            const int before = GetScrollPos32(SB_HORZ);
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
            if (GetScrollPos32(SB_HORZ) == before || !GetCellRect(nRow, nCol, &rect)) break;
        }
        while (rect.bottom > client.bottom && rect.top > GetFixedRowHeight() && (m_nBarState & 0x2)) {
            const int before = GetScrollPos32(SB_VERT);
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            if (GetScrollPos32(SB_VERT) == before || !GetCellRect(nRow, nCol, &rect)) break;
        }
    }
    // Focus returns to the window that had it, if that window still exists.
    if (focus && ::IsWindow(focus)) focus->SetFocus();
}
