/*
 * Turns key presses into focus moves, selection changes, scrolling and edit starts. NextCellForKey
 * finds the target cell for navigation keys, skipping hidden (zero-size) rows and columns, and
 * sends the scroll messages that paging and Home/End need. OnKeyDown runs clipboard shortcuts,
 * Delete and F2 first. It then moves the focus, updates the selection through OnSelecting with
 * change notices to the owner, and scrolls the target into view. Typed and IME characters start an
 * in-place edit of the focus cell.
 */
#include "CGridCtrl.h"

namespace {
// Sent to the parent so the dialog moves focus to the next control.
constexpr UINT WM_NEXTDLGCTL = 0x0028;

bool IsKeyDown(int virtualKey)
{
    // GetKeyState sets the high bit, giving a negative value, while the key is down.
    return GetKeyState(virtualKey) < 0;
}
}

std::optional<CGridCtrl::KeyMove> CGridCtrl::NextCellForKey(UINT nChar)
{
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool ctrl = IsKeyDown(VK_CONTROL);
    KeyMove move { m_idCurrentCell };
    CCellID& next = move.next;
    if (nChar == VK_DOWN) {
        // If only hidden rows lie below, the focus stays where it is.
        const int row = FirstShown(GridAxis::Rows, next.row + 1, 1, m_nRows);
        if (row < m_nRows) next.row = row;
    } else if (nChar == VK_UP) {
        // The stop is one before the first non-fixed row, so the focus never enters the fixed
        // rows.
        const int row = FirstShown(GridAxis::Rows, next.row - 1, -1, m_nFixedRows - 1);
        if (row >= m_nFixedRows) next.row = row;
    } else if (nChar == VK_RIGHT || (nChar == VK_TAB && !shift)) {
        // With m_QuitFocusOnTab set, Tab hands focus to the next dialog control instead of moving.
        if (nChar == VK_TAB && m_QuitFocusOnTab) {
            if (CWnd* parent = GetParent()) parent->SendMessage(WM_NEXTDLGCTL, 0, 0);
            return std::nullopt;
        }
        int col = next.col + 1;
        // Tab past the last column wraps to the first shown non-fixed column of the next shown
        // row. On the last row Tab is left unhandled.
        if (nChar == VK_TAB && next.col == m_nCols - 1) {
            if (next.row == m_nRows - 1) return std::nullopt;
            const int row = FirstShown(GridAxis::Rows, next.row + 1, 1, m_nRows);
            // Only hidden rows below: the Tab goes nowhere.
            if (row >= m_nRows) return move;
            next.row = row;
            col = m_nFixedCols;
            move.changesLine = true;
        }
        col = FirstShown(GridAxis::Columns, col, 1, m_nCols);
        if (col < m_nCols) next.col = col;
    } else if (nChar == VK_LEFT || nChar == VK_TAB) {
        int col = next.col - 1;
        // Shift+Tab at the first non-fixed column wraps to the last column of the row above. From
        // the first non-fixed row it is left unhandled.
        if (nChar == VK_TAB && next.col == m_nFixedCols) {
            if (next.row <= m_nFixedRows) return std::nullopt;
            next.row = FirstShown(GridAxis::Rows, next.row - 1, -1, m_nFixedRows);
            col = m_nCols - 1;
            move.changesLine = true;
        }
        col = FirstShown(GridAxis::Columns, col, -1, m_nFixedCols - 1);
        if (col >= m_nFixedCols) next.col = col;
    } else if (nChar == VK_NEXT || nChar == VK_PRIOR) {
        const CCellID before = GetTopleftNonFixedCell();
        // Paging scrolls first, then moves the focus by as many rows as the top-left row moved. If
        // the view did not move, the focus jumps to the last row, or to the first non-fixed row.
        // E.g. top-left 10 to 25 with focus 12 gives 27, clamped to the last row.
        SendMessage(WM_VSCROLL, nChar == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, 0);
        const CCellID after = GetTopleftNonFixedCell();
        const int moved = after.row - before.row;
        if (nChar == VK_NEXT)
            next.row = moved != 0 ? std::min(next.row + moved, m_nRows - 1) : m_nRows - 1;
        else
            next.row = moved != 0 ? std::max(next.row + moved, m_nFixedRows) : m_nFixedRows;
        move.scrollsVert = true;
    } else if (nChar == VK_HOME || nChar == VK_END) {
        const bool home = nChar == VK_HOME;
        // Ctrl also jumps to the first or last row and scrolls vertically; plain Home/End keep the
        // row.
        if (ctrl) {
            SendMessage(WM_VSCROLL, home ? SB_TOP : SB_BOTTOM, 0);
            next.row = home ? m_nFixedRows : m_nRows - 1;
            move.scrollsVert = true;
        }
        SendMessage(WM_HSCROLL, home ? SB_LEFT : SB_RIGHT, 0);
        move.scrollsHorz = true;
        // Home stops short of the last row and column, End of the second non-fixed one.
        if (home) {
            next.col = FirstShown(GridAxis::Columns, m_nFixedCols, 1, m_nCols - 1);
            next.row = FirstShown(GridAxis::Rows, next.row, 1, m_nRows - 1);
        } else {
            next.col = FirstShown(GridAxis::Columns, m_nCols - 1, -1, m_nFixedCols + 1);
            next.row = FirstShown(GridAxis::Rows, next.row, -1, m_nFixedRows + 1);
        }
    } else {
        // Other keys are not navigation keys.
        return std::nullopt;
    }
    return move;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Without a valid focus cell, every key goes to the default handler, shortcuts included.
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const bool shift = IsKeyDown(VK_SHIFT);
    // The shortcuts run and then fall through. Their keys are not navigation keys, so they end in
    // the default handler, while Ctrl with an arrow key still moves.
    if (IsKeyDown(VK_CONTROL)) {
        if (nChar == 'A') OnEditSelectAll();
        if (nChar == 'C' || nChar == VK_INSERT) OnEditCopy();
        if (nChar == 'V') OnEditPaste();
        if (nChar == 'X') OnEditCut();
        if (nChar == VK_ADD) {
            AutoSizeColumns(0);
            Invalidate();
        }
    } else if (shift && nChar == VK_INSERT) {
        OnEditPaste();
    }

    KeyMove move { m_idCurrentCell };
    // Delete and F2 leave move.next on the current cell, so the handler returns just below.
    if (nChar == VK_DELETE) {
        CutSelectedText();
    } else if (nChar == VK_F2) {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), VK_LBUTTON);
    } else if (const std::optional<KeyMove> keyMove = NextCellForKey(nChar)) {
        move = *keyMove;
    } else {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const CCellID next = move.next;
    if (next == m_idCurrentCell) return;

    // Outside a mouse gesture the key drives the selection, with the mode set only while
    // OnSelecting runs. Without Shift, or on Tab, the selection restarts at the target; with Shift
    // it extends from the kept start cell.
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

    // An off-screen target first gets a line scroll in the key's direction. A wrapping Tab also
    // jumps the horizontal scroll to the far side: Shift+Tab scrolls up a line and fully right,
    // Tab down a line and fully left.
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
                if (move.changesLine) {
                    SendMessage(WM_VSCROLL, SB_LINEUP, 0);
                    SetScrollPos32(SB_HORZ, m_nHScrollMax);
                } else {
                    SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
                }
            } else if (move.changesLine) {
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
    // SB_ENDSCROLL closes the scrolls started by paging or Home/End.
    EnsureVisible(next);
    if (move.scrollsHorz) SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (move.scrollsVert) SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A character starts editing the focus cell with that character, outside a mouse gesture.
    // Escape, Ctrl combinations, and Tab when the grid handles Tab itself are excluded.
    if (!IsKeyDown(VK_CONTROL) && m_MouseMode == MouseNothing && nChar != VK_ESCAPE) {
        if (!(m_bHandleTabKey && nChar == VK_TAB))
            OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM wCharCode, LPARAM /*lParam*/)
{
    // IME characters start an edit the same way, but Tab is not filtered and the message goes to
    // no default handler.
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
    // Ctrl+Tab is left to the dialog; plain Tab reaches the grid only when it handles Tab.
    if (m_bHandleTabKey && !IsKeyDown(VK_CONTROL)) code |= DLGC_WANTTAB;
    return code;
}
