#include "CGridCtrl.h"

#include <memory>

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol)) return nullptr;
    const auto& rowCells = m_RowData[static_cast<size_t>(nRow)];
    const int physical = m_arColOrder[static_cast<size_t>(nCol)];
    return rowCells[static_cast<size_t>(physical)];
}

bool CGridCtrl::SetCell(int nRow, int nCol, CGridCellBase* pCell)
{
    if (!IsValid(nRow, nCol)) return false;
    if (pCell) pCell->SetCoords(nRow, nCol);
    m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)] = pCell;
    return true;
}

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol)
{
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return nullptr;
    auto* cell = static_cast<CGridCellBase*>(m_pRtcDefault->CreateObject());
    if (!cell) return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    if (nCol < m_nFixedCols) cell->SetState(cell->GetState() | GridCellState::Fixed | GridCellState::FixedCol);
    if (nRow < m_nFixedRows) cell->SetState(cell->GetState() | GridCellState::Fixed | GridCellState::FixedRow);
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    // Leaving the selected-cell map first keeps the map free of dead cells.
    SetItemState(nRow, nCol, 0);
    if (!IsValid(nRow, nCol)) return;
    auto& slot = m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(m_arColOrder[static_cast<size_t>(nCol)])];
    delete slot;
    slot = nullptr;
}

bool CGridCtrl::SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass)
{
    if (!IsValid(nRow, nCol)) return false;
    if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return false;
    std::unique_ptr<CGridCellBase> newCell(static_cast<CGridCellBase*>(pRuntimeClass->CreateObject()));
    if (!newCell) return false;
    std::unique_ptr<CGridCellBase> oldCell(GetCell(nRow, nCol));
    if (oldCell) *newCell = *oldCell;
    newCell->SetGrid(this);
    SetCell(nRow, nCol, newCell.release());
    return true;
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetText(str);
    SetModified(true, nRow, nCol);
    return true;
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetText() : QString();
}

bool CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetData(lParam);
    SetModified(true, nRow, nCol);
    return true;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetData() : 0;
}

bool CGridCtrl::SetItemImage(int nRow, int nCol, int nImage)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetImage(nImage);
    SetModified(true, nRow, nCol);
    return true;
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetImage() : -1;
}

bool CGridCtrl::SetItemState(int nRow, int nCol, UINT nState)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    const DWORD key = CellKey(nRow, nCol);
    const bool selected = IsCellSelected(nRow, nCol);
    if (selected && !(nState & GridCellState::Selected))
        m_SelectedCellMap.erase(key);
    else if (!selected && (nState & GridCellState::Selected))
        m_SelectedCellMap[key] = CCellID(nRow, nCol);
    cell->SetState(nState);
    return true;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetFormat(nFormat);
    return true;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetBackClr(cr);
    return true;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetBackClr() : 0;
}

bool CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetTextClr(cr);
    return true;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextClr() : 0;
}

bool CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONTW* plf)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetFont(plf);
    return true;
}

const LOGFONTW* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell) return cell->GetFont();
    return GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols)->GetFont();
}

bool CGridCtrl::IsItemEditing(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell && cell->IsEditing();
}
