#include "CGridCtrl.h"

namespace {
constexpr UINT WM_NEXTDLGCTL = 0x0028;

bool IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}
}

bool CGridCtrl::NextCellForKey(UINT nChar, CCellID& next, bool& bChangeLine, bool& bHorzScroll, bool& bVertScroll)
{
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool ctrl = IsKeyDown(VK_CONTROL);
    const int oldCol = next.col;
    if (nChar == VK_DOWN) {
        int row = next.row + 1;
        while (row < m_nRows && GetRowHeight(row) <= 0)
            row++;
        if (row < m_nRows) next.row = row;
    } else if (nChar == VK_UP) {
        int row = next.row - 1;
        while (row >= m_nFixedRows && GetRowHeight(row) <= 0)
            row--;
        if (row >= m_nFixedRows) next.row = row;
    } else if (nChar == VK_RIGHT || (nChar == VK_TAB && !shift)) {
        if (nChar == VK_TAB && m_QuitFocusOnTab) {
            if (CWnd* parent = GetParent()) parent->SendMessage(WM_NEXTDLGCTL, 0, 0);
            return false;
        }
        if (nChar == VK_TAB && next.col == m_nCols - 1) {
            if (next.row == m_nRows - 1) return false;
            int row = next.row + 1;
            while (row < m_nRows && GetRowHeight(row) <= 0)
                row++;
            if (row >= m_nRows) return true;
            next.row = row;
            next.col = m_nFixedCols;
            bChangeLine = true;
        } else {
            next.col++;
        }
        while (next.col < m_nCols && GetColumnWidth(next.col) <= 0)
            next.col++;
        if (next.col >= m_nCols) next.col = oldCol;
    } else if (nChar == VK_LEFT || nChar == VK_TAB) {
        if (nChar == VK_TAB && next.col == m_nFixedCols) {
            if (next.row <= m_nFixedRows) return false;
            int row = next.row - 1;
            while (row > m_nFixedRows && GetRowHeight(row) <= 0)
                row--;
            next.row = row;
            next.col = m_nCols - 1;
            bChangeLine = true;
        } else {
            next.col--;
        }
        while (next.col >= m_nFixedCols && GetColumnWidth(next.col) <= 0)
            next.col--;
        if (next.col < m_nFixedCols) next.col = oldCol;
    } else if (nChar == VK_NEXT || nChar == VK_PRIOR) {
        const CCellID before = GetTopleftNonFixedCell();
        SendMessage(WM_VSCROLL, nChar == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, 0);
        const CCellID after = GetTopleftNonFixedCell();
        const int moved = after.row - before.row;
        if (nChar == VK_NEXT)
            next.row = moved != 0 ? std::min(next.row + moved, m_nRows - 1) : m_nRows - 1;
        else
            next.row = moved != 0 ? std::max(next.row + moved, m_nFixedRows) : m_nFixedRows;
        bVertScroll = true;
    } else if (nChar == VK_HOME) {
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_TOP, 0);
            SendMessage(WM_HSCROLL, SB_LEFT, 0);
            next.row = m_nFixedRows;
            bVertScroll = true;
        } else {
            SendMessage(WM_HSCROLL, SB_LEFT, 0);
        }
        next.col = m_nFixedCols;
        bHorzScroll = true;
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) <= 0)
            next.col++;
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) <= 0)
            next.row++;
    } else if (nChar == VK_END) {
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
            next.row = m_nRows - 1;
            bVertScroll = true;
        } else {
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        }
        next.col = m_nCols - 1;
        bHorzScroll = true;
        while (next.col > m_nFixedCols + 1 && GetColumnWidth(next.col) <= 0)
            next.col--;
        while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) <= 0)
            next.row--;
    } else {
        return false;
    }
    return true;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const bool shift = IsKeyDown(VK_SHIFT);
    if (IsKeyDown(VK_CONTROL)) {
        if (nChar == 'A') OnEditSelectAll();
        if (nChar == VK_ADD) {
            AutoSizeColumns(0);
            Invalidate();
        }
    }

    CCellID next = m_idCurrentCell;
    bool bChangeLine = false;
    bool bHorzScroll = false;
    bool bVertScroll = false;
    if (nChar == VK_DELETE) {
        CutSelectedText();
    } else if (nChar == VK_F2) {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), VK_LBUTTON);
    } else if (!NextCellForKey(nChar, next, bChangeLine, bHorzScroll, bVertScroll)) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (next == m_idCurrentCell) return;

    if (m_MouseMode == MouseNothing) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
        if (!shift || nChar == VK_TAB) m_SelectionStartCell = next;
        SendMessageToParent(next.row, next.col, static_cast<int>(LVN_ITEMCHANGING));
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, static_cast<int>(LVN_ITEMCHANGED));
        m_MouseMode = MouseNothing;
    }
    SetFocusCell(next);

    if (!IsCellVisible(next)) {
        switch (nChar) {
        case VK_LEFT:
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
            break;
        case VK_RIGHT:
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
            break;
        case VK_UP:
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            break;
        case VK_DOWN:
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            break;
        case VK_TAB:
            if (shift) {
                if (bChangeLine) {
                    SendMessage(WM_VSCROLL, SB_LINEUP, 0);
                    SetScrollPos32(SB_HORZ, m_nHScrollMax);
                } else {
                    SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
                }
            } else if (bChangeLine) {
                SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
                SetScrollPos32(SB_HORZ, 0);
            } else {
                SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
            }
            break;
        default:
            break;
        }
        EnsureVisible(next);
        Invalidate();
    }
    EnsureVisible(next);
    if (bHorzScroll) SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (bVertScroll) SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsKeyDown(VK_CONTROL) && m_MouseMode == MouseNothing && nChar != VK_ESCAPE) {
        if (!(m_bHandleTabKey && nChar == VK_TAB))
            OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM wCharCode, LPARAM /*lParam*/)
{
    if (!IsKeyDown(VK_CONTROL) && m_MouseMode == MouseNothing && wCharCode != VK_ESCAPE)
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), static_cast<UINT>(wCharCode));
    return 0;
}

void CGridCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

UINT CGridCtrl::OnGetDlgCode()
{
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bHandleTabKey && !IsKeyDown(VK_CONTROL)) code |= DLGC_WANTTAB;
    return code;
}
