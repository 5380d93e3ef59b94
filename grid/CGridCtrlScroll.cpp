#include "CGridCtrl.h"

void CGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    EndEditing();
    m_TitleTip.Hide();

    const int scrollPos = GetScrollPos32(SB_HORZ);
    const CCellID topLeft = GetTopleftNonFixedCell();
    switch (nSBCode) {
    case SB_LINERIGHT:
        if (scrollPos < m_nHScrollMax) {
            int col = topLeft.col;
            while (col < m_nCols - 1 && GetColumnWidth(col) == 0)
                col++;
            SetScrollPos32(SB_HORZ, scrollPos + GetColumnWidth(col));
            if (GetScrollPos32(SB_HORZ) != scrollPos) InvalidateNonFixedArea(false);
        }
        break;
    case SB_LINELEFT:
        if (scrollPos > 0 && topLeft.col > m_nFixedCols) {
            int col = topLeft.col - 1;
            while (col > m_nFixedCols && GetColumnWidth(col) <= 0)
                col--;
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - GetColumnWidth(col)));
            InvalidateNonFixedArea(false);
        }
        break;
    case SB_PAGERIGHT:
        if (scrollPos < m_nHScrollMax) {
            const int offset = ClientRect().Width() - GetFixedColumnWidth();
            SetScrollPos32(SB_HORZ, std::min(m_nHScrollMax, scrollPos + offset));
            InvalidateNonFixedArea(false);
        }
        break;
    case SB_PAGELEFT:
        if (scrollPos > 0) {
            const int offset = ClientRect().Width() - GetFixedColumnWidth();
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - offset));
            InvalidateNonFixedArea(false);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(SB_HORZ, GetScrollPos32(SB_HORZ, true));
        m_idTopLeftCell.row = -1;
        if (GetTopleftNonFixedCell() != topLeft) InvalidateNonFixedArea(false);
        break;
    case SB_LEFT:
        if (scrollPos > 0) {
            SetScrollPos32(SB_HORZ, 0);
            Invalidate();
        }
        break;
    case SB_RIGHT:
        if (scrollPos < m_nHScrollMax) {
            SetScrollPos32(SB_HORZ, m_nHScrollMax);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    EndEditing();
    m_TitleTip.Hide();

    const int scrollPos = GetScrollPos32(SB_VERT);
    const CCellID topLeft = GetTopleftNonFixedCell();
    switch (nSBCode) {
    case SB_LINEDOWN:
        if (scrollPos < m_nVScrollMax) {
            int row = topLeft.row;
            while (row < m_nRows - 1 && GetRowHeight(row) == 0)
                row++;
            SetScrollPos32(SB_VERT, scrollPos + GetRowHeight(row));
            if (GetScrollPos32(SB_VERT) != scrollPos) InvalidateNonFixedArea(true);
        }
        break;
    case SB_LINEUP:
        if (scrollPos > 0 && topLeft.row > m_nFixedRows) {
            int row = topLeft.row - 1;
            while (row > m_nFixedRows && GetRowHeight(row) <= 0)
                row--;
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - GetRowHeight(row)));
            InvalidateNonFixedArea(true);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < m_nVScrollMax) {
            const int offset = ClientRect().Height() - GetFixedRowHeight();
            SetScrollPos32(SB_VERT, std::min(m_nVScrollMax, scrollPos + offset));
            InvalidateNonFixedArea(true);
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0) {
            const int offset = ClientRect().Height() - GetFixedRowHeight();
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - offset));
            InvalidateNonFixedArea(true);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(SB_VERT, GetScrollPos32(SB_VERT, true));
        m_idTopLeftCell.row = -1;
        if (GetTopleftNonFixedCell() != topLeft) InvalidateNonFixedArea(true);
        break;
    case SB_TOP:
        if (scrollPos > 0) {
            SetScrollPos32(SB_VERT, 0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < m_nVScrollMax) {
            SetScrollPos32(SB_VERT, m_nVScrollMax);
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
    if (focus && ::IsWindow(focus)) focus->SetFocus();
}
