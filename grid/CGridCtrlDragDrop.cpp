/*
 * Handles OLE drag and drop in one of three modes chosen by state: a column drag when m_CurCol is
 * 0 or more, a row drag when m_bDragRowMode is set, and otherwise a drag of cell text. OnBeginDrag
 * starts the drag. OnDragEnter and OnDragOver track the cell under the pointer in
 * m_LastDragOverCell and mark it DropHighlighted, and OnDragLeave clears the mark. OnDrop clears
 * it too, then moves a column in m_arColOrder, reorders a row, or pastes the text.
 */
#include "CGridCtrl.h"

#include "COleDataObject.h"
#include "COleDataSource.h"

namespace {
DROPEFFECT EffectForKeys(DWORD dwKeyState)
{
    // Ctrl held gives a copy; otherwise the drop is a move.
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
}

void CGridCtrl::SetDropHighlight(const CCellID& cell, bool bHighlight)
{
    // Invalid cells are ignored.
    if (!IsValid(cell)) return;
    const UINT state = GetItemState(cell.row, cell.col);
    SetItemState(cell.row, cell.col,
        bHighlight ? state | GridCellState::DropHighlighted : state & ~GridCellState::DropHighlighted);
    RedrawCell(cell);
}

void CGridCtrl::OnBeginDrag()
{
    const bool columnDrag = m_CurCol >= 0;
    if (!m_bAllowDragAndDrop && !columnDrag) return;
    std::unique_ptr<COleDataSource> source
        = columnDrag ? std::make_unique<COleDataSource>() : CopyTextFromGrid();
    if (!source) return;

    const CCellID topLeft = GetSelectedCellRange().GetTopLeft();
    SendMessageToParent(topLeft.row, topLeft.col, static_cast<int>(LVN_BEGINDRAG));
    m_MouseMode = MouseDragging;
    const DROPEFFECT effect = source->DoDragDrop(this, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // When the target reports a move, the source cells' text is cut.
    if (effect & DROPEFFECT_MOVE) CutSelectedText();
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const bool columnDrag = m_CurCol >= 0;
    m_LastDragOverCell = GetCellFromPt(point, columnDrag);
    bool highlight = false;
    if (!columnDrag) {
        if (!m_bAllowDragAndDrop || !pDataObject || !pDataObject->IsDataAvailable(CF_TEXT)
            || !IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell))
            return DROPEFFECT_NONE;
        highlight = true;
    } else {
        // A column drag highlights only header cells in fixed rows over non-fixed columns.
        highlight = m_LastDragOverCell.row >= 0 && m_LastDragOverCell.row < m_nFixedRows
            && m_LastDragOverCell.col >= m_nFixedCols;
    }
    if (highlight) SetDropHighlight(m_LastDragOverCell, true);
    return EffectForKeys(dwKeyState);
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const bool columnDrag = m_CurCol >= 0;
    const CCellID cell = GetCellFromPt(point, false);
    bool valid = false;
    if (columnDrag) {
        valid = cell.col >= m_nFixedCols && cell.row < m_nFixedRows;
    } else if (m_bDragRowMode) {
        valid = IsValid(cell) && !IsCellFixed(cell.row, cell.col);
    } else {
        if (!m_bAllowDragAndDrop || !IsEditable() || !pDataObject || !pDataObject->IsDataAvailable(CF_TEXT))
            return DROPEFFECT_NONE;
        valid = IsValid(cell);
    }
    if (!valid) {
        // Leaving the valid area clears the highlight and forgets the cell, so the next valid cell
        // is highlighted again.
        OnDragLeave();
        m_LastDragOverCell = CCellID();
        return DROPEFFECT_NONE;
    }
    if (!columnDrag && !m_bDragRowMode && !IsCellEditable(cell)) return DROPEFFECT_NONE;

    // The highlight moves only when the pointer reaches a different cell, so moving within one
    // cell causes no redraws.
    if (cell != m_LastDragOverCell) {
        SetDropHighlight(m_LastDragOverCell, false);
        m_LastDragOverCell = cell;
        SetDropHighlight(m_LastDragOverCell, true);
    }
    return EffectForKeys(dwKeyState);
}

void CGridCtrl::OnDragLeave()
{
    SetDropHighlight(m_LastDragOverCell, false);
}

bool CGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT /*dropEffect*/, CPoint /*point*/)
{
    m_MouseMode = MouseNothing;
    const bool columnDrag = m_CurCol >= 0;
    if (!columnDrag
        && (!m_bAllowDragAndDrop || (!m_bDragRowMode && !IsCellEditable(m_LastDragOverCell)))) {
        // A refused drop leaves no cell marked as the place it would have gone.
        OnDragLeave();
        return false;
    }
    OnDragLeave();

    if (columnDrag) {
        const int target = m_LastDragOverCell.col;
        if (target == m_CurCol || m_LastDragOverCell.row >= m_nFixedRows || target < 0 || target >= m_nCols
            || m_CurCol >= m_nCols)
            return false;
        // Example: with order [0,1,2,3], m_CurCol 1 and target 3, erasing gives [0,2,3] and
        // inserting at 3 gives [0,2,3,1].
        const int moved = m_arColOrder[static_cast<size_t>(m_CurCol)];
        m_arColOrder.erase(m_arColOrder.begin() + m_CurCol);
        m_arColOrder.insert(m_arColOrder.begin() + target, moved);
        // Setting m_CurCol to -1 ends column-drag mode.
        m_CurCol = -1;
        Invalidate();
        return true;
    }
    if (m_bDragRowMode) {
        ReorderRow(m_CurRow, m_LastDragOverCell.row);
        Invalidate();
        return true;
    }
    // A text drop pastes at the cell under the pointer, without selecting the pasted cells.
    return PasteTextToGrid(m_LastDragOverCell, pDataObject, false);
}
