/*
 * Handles mouse input through a state machine in m_MouseMode. Button-down decides whether the
 * gesture will edit, drag, resize, select or act on a fixed header; button-up completes it and
 * sends the owner its click and item-change notifications. While the button is held, only the
 * auto-scroll timer extends the selection, and losing capture stops that timer. Cells are looked
 * up again after any step that may let the owner replace them, such as ending an edit.
 */
#include "CGridCtrl.h"

#include "Cursors.h"

CPoint CGridCtrl::GetPointClicked(int nRow, int nCol, const CPoint& point)
{
    CPoint origin;
    // The point is made relative to the cell's top-left. A cell with no on-screen origin gives
    // 0,0.
    if (!GetCellOrigin(nRow, nCol, &origin)) return {};
    return point - origin;
}

UINT CGridCtrl::GetMouseScrollLines()
{
    // The platform keeps no wheel setting of its own; three rows a notch is the system default.
    return 3;
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    PressLeftButton(nFlags, point);
    // A message box raised as the open edit ended takes the button's release: the click ends
    // here, or the grid would wait for a release that never comes and ignore the keys meanwhile.
    if (GetKeyState(VK_LBUTTON) >= 0) OnLButtonUp(nFlags & ~MK_LBUTTON, point);
}

void CGridCtrl::PressLeftButton(UINT nFlags, CPoint point)
{
    SetFocus();
    // m_CurCol is set again only when a header click prepares a column reorder.
    m_CurCol = -1;
    m_bLMouseButtonDown = true;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    // A press outside any cell is only recorded; on release, down is invalid, so no BN_CLICKED is
    // posted.
    if (!IsValid(m_LeftClickDownCell)) return;
    m_CurRow = m_LeftClickDownCell.row;

    // A plain click restarts the selection anchor. Shift keeps the anchor, or takes the focus cell
    // when no anchor is set.
    if (!(nFlags & MK_SHIFT))
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;

    // Ending an open edit may let the owner rebuild the cells, so cells are looked up afterwards.
    EndEditing();
    const CCellID down = m_LeftClickDownCell;
    bool inTextArea = false;
    if (CGridCellBase* cell = GetCell(down.row, down.col)) {
        cell->OnClickDown(GetPointClicked(down.row, down.col, point));
        CRect rect;
        if (GetCellRect(down, &rect)) {
            // Growing by one turns the inclusive cell rect into the edge-exclusive form that
            // PtInRect tests.
            rect.right++;
            rect.bottom++;
            inTextArea = cell->GetTextRect(&rect) && rect.PtInRect(point);
        }
    }

    const bool ctrl = nFlags & MK_CONTROL;
    // A second plain click in the text of the already-focused editable cell defers editing to
    // button-up.
    if (down == m_idCurrentCell && !ctrl && inTextArea && IsCellEditable(down)) {
        m_MouseMode = MousePrepareEdit;
        return;
    }
    // On an already selected cell, Ctrl re-selects through SelectRows or SelectCells and ends the
    // press without capture. Without Ctrl, the press may prepare a drag.
    if (IsCellSelected(down)) {
        SetFocusCell(down);
        if (ctrl) {
            if (m_bListMode)
                SelectRows(down, true, false);
            else
                SelectCells(down, true, false);
            return;
        }
        if (m_bAllowDragAndDrop) m_MouseMode = MousePrepareDrag;
    } else if (m_MouseMode != MouseOverColDivide && m_MouseMode != MouseOverRowDivide) {
        // Clicking a fixed cell clears the focus.
        SetFocusCell(IsCellFixed(down.row, down.col) ? CCellID() : down);
    }

    SetCapture();
    // Resize areas are checked only when no other mode has been chosen.
    if (m_MouseMode == MouseNothing) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            SetCursor(LoadStandardCursor(IDC_SIZEWE));
            m_MouseMode = MouseOverColDivide;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            SetCursor(LoadStandardCursor(IDC_SIZENS));
            m_MouseMode = MouseOverRowDivide;
        }
    }

    if (m_MouseMode == MouseOverColDivide) {
        StartResize(GridAxis::Columns, point);
    } else if (m_MouseMode == MouseOverRowDivide) {
        StartResize(GridAxis::Rows, point);
    } else if (m_MouseMode != MousePrepareDrag) {
        // For a selection gesture, Ctrl keeps a copy of the current selection in
        // m_PrevSelectedCellMap; otherwise that map is left empty.
        SendMessageToParent(down.row, down.col, static_cast<int>(LVN_ITEMCHANGING));
        m_PrevSelectedCellMap.clear();
        if (ctrl) m_PrevSelectedCellMap = m_SelectedCellMap;
        CCellID cell = m_LeftClickDownCell;
        // In a header row, OnFixedRowClick sorts and selects a column. With reordering allowed, a
        // non-fixed header also prepares a column drag.
        if (cell.row < m_nFixedRows) {
            OnFixedRowClick(cell);
            if (m_AllowReorder && cell.col >= m_nFixedCols) {
                ResetSelectedRange();
                m_MouseMode = MousePrepareDrag;
                m_CurCol = cell.col;
            }
        } else if (cell.col < m_nFixedCols) {
            OnFixedColumnClick(cell);
        } else {
            m_MouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
            OnSelecting(cell);
            // In a body cell, selection starts here, and the timer extends it while the button is
            // held.
            m_nTimerID = SetTimer(AutoScrollTimer, static_cast<UINT>(m_nTimerInterval));
        }
    }
    m_LastMousePoint = point;
}

void CGridCtrl::OnFixedRowClick(CCellID& cell)
{
    if (!IsValid(cell)) return;
    // Sorting happens even when fixed-row selection is off. A corner cell selects everything, any
    // other header cell its column.
    if (m_bSortOnClick) SortByHeaderClick(cell.col);
    if (!m_bFixedRowSelection) return;
    m_MouseMode = cell.col < m_nFixedCols ? MouseSelectAll : MouseSelectCol;
    OnSelecting(cell);
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell)
{
    if (!IsValid(cell) || !m_bFixedColumnSelection) return;
    // A corner cell selects everything, any other fixed-column cell its row.
    m_MouseMode = cell.row < m_nFixedRows ? MouseSelectAll : MouseSelectRow;
    OnSelecting(cell);
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    m_bLMouseButtonDown = false;
    // The cursor is unclipped, and capture and the auto-scroll timer are dropped, before the
    // gesture is finished.
    ClipCursor(nullptr);
    if (GetCapture() == this) {
        ReleaseCapture();
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }

    const CCellID down = m_LeftClickDownCell;
    const auto tellFocusCellClick = [&] {
        const CCellID focus = m_idCurrentCell;
        if (CGridCellBase* cell = GetCell(focus.row, focus.col))
            cell->OnClick(GetPointClicked(focus.row, focus.col, point));
    };
    // PrepareEdit opens the editor at the click point. A PrepareDrag that never dragged becomes a
    // plain click that clears the selection range. Resizes are applied. Any other mode ends a
    // selection.
    switch (m_MouseMode) {
    case MousePrepareEdit:
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col,
            GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point), VK_LBUTTON);
        break;
    case MousePrepareDrag:
        tellFocusCellClick();
        SendMessageToParent(down.row, down.col, static_cast<int>(NM_CLICK));
        SendMessageToParent(down.row, down.col, static_cast<int>(LVN_ITEMCHANGING));
        ResetSelectedRange();
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, static_cast<int>(LVN_ITEMCHANGED));
        break;
    case MouseSizingCol:
        EndResize(GridAxis::Columns, point);
        break;
    case MouseSizingRow:
        EndResize(GridAxis::Rows, point);
        break;
    default:
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, static_cast<int>(LVN_ITEMCHANGED));
        tellFocusCellClick();
        SendMessageToParent(down.row, down.col, static_cast<int>(NM_CLICK));
        break;
    }
    m_MouseMode = MouseNothing;
    SetCursor(LoadStandardCursor(IDC_ARROW));

    CWnd* owner = GetOwner();
    // Clicks that started on a cell also post BN_CLICKED to the owner, so it runs after this
    // handler returns.
    if (IsValid(down) && owner && ::IsWindow(owner))
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(GetDlgCtrlID()), static_cast<int>(BN_CLICKED)),
            reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell)) return;
    if (m_MouseMode == MouseNothing) {
        const CPoint relative = GetPointClicked(cell.row, cell.col, point);
        bool inTextArea = false;
        CRect rect;
        CGridCellBase* target = GetCell(cell.row, cell.col);
        if (target && GetCellRect(cell, &rect)) {
            rect.right++;
            rect.bottom++;
            inTextArea = target->GetTextRect(&rect) && rect.PtInRect(point);
        }
        const bool nonFixed = !IsCellFixed(cell.row, cell.col);
        // Double-click edits a non-fixed cell hit in its text area, as long as the earlier press
        // landed on a cell or the grid is in list mode.
        if (nonFixed && inTextArea && (IsValid(m_LeftClickDownCell) || m_bListMode))
            OnEditCell(cell.row, cell.col, relative, VK_LBUTTON);
        // The owner may have replaced the cell while the edit began.
        if (CGridCellBase* clicked = GetCell(cell.row, cell.col)) clicked->OnDblClick(relative);
        SendMessageToParent(cell.row, cell.col, static_cast<int>(NM_DBLCLK));
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    m_bRMouseButtonDown = false;
    const CCellID cell = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(cell)) {
        // A click outside the cells still reports NM_RCLICK, with -1,-1.
        SendMessageToParent(-1, -1, static_cast<int>(NM_RCLICK));
        return;
    }
    SetFocusCell(-1, -1);
    // The focus is cleared, then set on the clicked cell pushed out of the fixed area. E.g. a
    // header click in row 0 with one fixed row focuses row 1.
    SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    if (CGridCellBase* clicked = GetCell(cell.row, cell.col))
        clicked->OnRClick(GetPointClicked(cell.row, cell.col, point));
    SendMessageToParent(cell.row, cell.col, static_cast<int>(NM_RCLICK));
}

void CGridCtrl::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/)
{
    // No hover feedback, no drag selection: the auto-scroll timer alone extends a selection.
}

bool CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_nRowsPerWheelNotch != WHEEL_PAGESCROLL) {
        // Lines scale with the wheel delta: 240 at 3 rows a notch posts 6 scrolls, and a positive
        // delta scrolls up. The integer division drops any fraction of a line.
        const int lines = zDelta * static_cast<int>(m_nRowsPerWheelNotch) / WHEEL_DELTA;
        for (int i = 0; i < std::abs(lines); i++)
            PostMessage(WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    } else {
        // Page mode posts one page scroll per whole notch; a delta under WHEEL_DELTA posts
        // nothing.
        const int pages = zDelta / WHEEL_DELTA;
        for (int i = 0; i < std::abs(pages); i++)
            PostMessage(WM_VSCROLL, pages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

bool CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT) return CWnd::OnSetCursor(pWnd, nHitTest, message);
    // During a drag the current cursor is kept.
    if (m_MouseMode == MouseDragging) return true;
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    const CCellID cell = GetCellFromPt(point, true);
    // Cells choose their own cursor; virtual mode and points outside cells get the arrow.
    CGridCellBase* target = m_bVirtualMode ? nullptr : GetCell(cell.row, cell.col);
    if (target) return target->OnSetCursor();
    SetCursor(LoadStandardCursor(IDC_ARROW));
    return true;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != AutoScrollTimer) return;
    CPoint cursor;
    if (!GetCursorPos(&cursor)) return;
    ScreenToClient(&cursor);
    const CRect client = ClientRect();

    // Beyond the far edge the grid scrolls on, before the fixed cells it scrolls back; the
    // selection follows to the cell at the edge.
    const auto followAlong = [&](GridAxis axis, UINT forwardKey, UINT backKey) {
        const bool rows = axis == GridAxis::Rows;
        const int farEdge = rows ? client.bottom : client.right;
        const int fixedSize = AxisFixedSize(axis);
        const int pos = Along(axis, cursor);
        // A cursor within the scrolling area along this axis needs nothing.
        if (pos <= farEdge && pos >= fixedSize) return;
        // The scroll is sent as a key press, so OnKeyDown also moves the focus cell.
        SendMessage(WM_KEYDOWN, pos > farEdge ? forwardKey : backKey, 0);
        CPoint point = cursor;
        // The other coordinate is clamped into the client area and this one pinned at the edge, so
        // the hit test finds the edge cell. E.g. cursor y 600 in a 500-high client tests y 500.
        if (rows)
            point.x = std::clamp(point.x, client.left, client.right);
        else
            point.y = std::clamp(point.y, client.top, client.bottom);
        Along(axis, point) = pos > farEdge ? farEdge : fixedSize + 1;
        OnSelecting(GetCellFromPt(point));
    };
    followAlong(GridAxis::Rows, VK_DOWN, VK_UP);
    followAlong(GridAxis::Columns, VK_RIGHT, VK_LEFT);
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    // Taking capture itself is ignored. Losing it to another window stops auto-scroll and abandons
    // a drag.
    if (pWnd == this) return;
    if (m_nTimerID != 0) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    if (m_MouseMode == MouseDragging) m_MouseMode = MouseNothing;
}
