#include "CGridCtrl.h"

#include "InPlaceEditorKeys.h"

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage) const
{
    if (!HasWindow()) return 0;
    GridNotify notify;
    notify.iRow = nRow;
    notify.iColumn = nCol;
    return const_cast<CGridCtrl*>(this)->SendNotifyToOwner(static_cast<UINT>(nMessage), &notify.hdr);
}

bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    return m_bEditable && !(GetItemState(nRow, nCol) & GridCellState::ReadOnly);
}

bool CGridCtrl::ValidateEdit(int nRow, int nCol, const QString& str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return !cell || cell->ValidateEdit(str);
}

void CGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT nChar)
{
    m_TitleTip.Hide();
    if (!IsValid(nRow, nCol) || !IsCellEditable(nRow, nCol)) return;
    EnsureVisible(nRow, nCol);
    // A hidden row or column cannot be brought into view.
    if (!IsCellVisible(nRow, nCol) || GetRowHeight(nRow) <= 0 || GetColumnWidth(nCol) <= 0) return;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect)) return;
    if (SendMessageToParent(nRow, nCol, static_cast<int>(LVN_BEGINLABELEDITW)) < 0) return;
    // The owner may have changed the grid while it was asked.
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, &rect)) return;
    cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar);
}

void CGridCtrl::EndEditing()
{
    const CCellID focus = m_idCurrentCell;
    if (CGridCellBase* cell = GetCell(focus.row, focus.col)) cell->EndEdit();
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    if (!HasWindow()) return;
    // Copies: the block belongs to the editor, which is on its way out.
    const GridDispInfo& info = *reinterpret_cast<const GridDispInfo*>(pNotifyStruct);
    const int row = info.item.row;
    const int col = info.item.col;
    const QString text = info.item.strText;
    const UINT key = static_cast<UINT>(info.item.lParam);

    OnEndEditCell(row, col, text);
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN)) {
        OnKeyDown(key, 0, 0);
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), key | kMovedByKey);
    }
    if (pResult) *pResult = 0;
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, QString str)
{
    // The cell may have gone while its editor was open (rows removed, the grid being destroyed).
    if (!GetCell(nRow, nCol)) return;
    const QString old = GetItemText(nRow, nCol);
    if (str != old) {
        SetItemText(nRow, nCol, str);
        // The owner sees the new text in the cell and may replace the cell while it looks.
        if (ValidateEdit(nRow, nCol, str)
            && SendMessageToParent(nRow, nCol, static_cast<int>(LVN_ENDLABELEDITW)) >= 0) {
            SetModified(true, nRow, nCol);
            RedrawCell(nRow, nCol);
        } else {
            SetItemText(nRow, nCol, old);
        }
    }
    if (CGridCellBase* cell = GetCell(nRow, nCol)) cell->OnEndEdit();
}

bool CGridCtrl::SetItemTextNotify(int nRow, int nCol, const QString& str)
{
    if (!IsCellEditable(nRow, nCol)) return false;
    if (SendMessageToParent(nRow, nCol, static_cast<int>(LVN_BEGINLABELEDITW)) < 0) return false;
    const QString old = GetItemText(nRow, nCol);
    if (str == old) return true;
    SetItemText(nRow, nCol, str);
    if (ValidateEdit(nRow, nCol, str) && SendMessageToParent(nRow, nCol, static_cast<int>(LVN_ENDLABELEDITW)) >= 0) {
        SetModified(true, nRow, nCol);
        RedrawCell(nRow, nCol);
        return true;
    }
    SetItemText(nRow, nCol, old);
    return false;
}

void CGridCtrl::ClearCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    for (int row = nMinRow; row <= nMaxRow; row++) {
        for (int col = nMinCol; col <= nMaxCol; col++) {
            if (GetRowHeight(row) > 0 && GetColumnWidth(col) > 0) SetItemTextNotify(row, col, "");
        }
    }
    Refresh();
}

void CGridCtrl::CutSelectedText()
{
    if (!IsEditable()) return;
    // A snapshot: the owner may rebuild cells, and with them the selection, inside each notification.
    const CellMap selected = m_SelectedCellMap;
    for (const auto& [key, cell] : selected)
        SetItemTextNotify(cell.row, cell.col, "");
}

void CGridCtrl::OnEditSelectAll()
{
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, static_cast<int>(LVN_ITEMCHANGING));
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, static_cast<int>(LVN_ITEMCHANGED));
}
