/*
 * Stores, creates, destroys and reads grid cells, and forwards item attributes to them. In normal
 * mode m_RowData holds a vector of cell pointers for each row, and GetCell maps the displayed
 * column through m_arColOrder to a physical slot. In virtual mode nothing is stored and GetCell
 * asks VirtualCell. The grid owns stored cells: CreateCell makes them from m_pRtcDefault, and
 * DestroyCell deletes them and nulls the slot. Item getters and setters go through CellAttribute
 * and SetCellAttribute, and selection is tracked as well in m_SelectedCellMap, keyed by CellKey.
 */
#include "CGridCtrl.h"

#include <memory>

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol)) return nullptr;
    if (m_bVirtualMode) return VirtualCell(nRow, nCol);
    const auto& rowCells = m_RowData[static_cast<size_t>(nRow)];
    const int physical = m_arColOrder[static_cast<size_t>(nCol)];
    return rowCells[static_cast<size_t>(physical)];
}

bool CGridCtrl::SetCell(int nRow, int nCol, CGridCellBase* pCell)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol)) return false;
    // The cell takes its new coordinates before it goes into the row; a null pointer simply
    // empties the slot.
    if (pCell) pCell->SetCoords(nRow, nCol);
    m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)] = pCell;
    return true;
}

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol)
{
    // No default class, or one not derived from CGridCellBase, yields null, so the cast below only
    // ever applies to a cell class.
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return nullptr;
    auto* cell = static_cast<CGridCellBase*>(m_pRtcDefault->CreateObject());
    if (!cell) return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    // A cell in both a fixed column and a fixed row ends with Fixed, FixedCol and FixedRow all
    // set.
    if (nCol < m_nFixedCols) cell->SetState(cell->GetState() | GridCellState::Fixed | GridCellState::FixedCol);
    if (nRow < m_nFixedRows) cell->SetState(cell->GetState() | GridCellState::Fixed | GridCellState::FixedRow);
    // The format is copied from the default cell the new cell reports for itself.
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    // Leaving the selected-cell map first keeps the map free of dead cells.
    SetItemState(nRow, nCol, 0);
    // In virtual mode, or for an invalid cell, only the selection entry is cleared.
    if (m_bVirtualMode || !IsValid(nRow, nCol)) return;
    auto& slot = m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(m_arColOrder[static_cast<size_t>(nCol)])];
    // The slot is nulled after the delete, so later GetCell calls return null rather than freed
    // memory.
    delete slot;
    slot = nullptr;
}

bool CGridCtrl::SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol)) return false;
    if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return false;
    // The unique_ptr frees the new cell if a later step returns early.
    std::unique_ptr<CGridCellBase> newCell(static_cast<CGridCellBase*>(pRuntimeClass->CreateObject()));
    if (!newCell) return false;
    // The old cell is taken into ownership and deleted when the function ends, after its contents
    // have gone to the new cell.
    std::unique_ptr<CGridCellBase> oldCell(GetCell(nRow, nCol));
    if (oldCell) *newCell = *oldCell;
    newCell->SetGrid(this);
    // release hands ownership of the new cell to the grid.
    SetCell(nRow, nCol, newCell.release());
    return true;
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& str)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetText, str, true);
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetText, QString());
}

bool CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetData, lParam, true);
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetData, LPARAM(0));
}

bool CGridCtrl::SetItemImage(int nRow, int nCol, int nImage)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetImage, nImage, true);
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    // -1 is returned when there is no cell.
    return CellAttribute(nRow, nCol, &CGridCellBase::GetImage, -1);
}

bool CGridCtrl::SetItemState(int nRow, int nCol, UINT nState)
{
    if (!IsValid(nRow, nCol)) return false;
    const DWORD key = CellKey(nRow, nCol);
    // The map changes only when the selected bit changes, so a repeated call adds no second entry.
    const bool selected = IsCellSelected(nRow, nCol);
    if (selected && !(nState & GridCellState::Selected))
        m_SelectedCellMap.erase(key);
    else if (!selected && (nState & GridCellState::Selected))
        m_SelectedCellMap[key] = CCellID(nRow, nCol);
    // Without stored cells the map alone records the selection.
    if (m_bVirtualMode) return false;
    // In normal mode the cell receives the whole state word, including bits other than selection.
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    cell->SetState(nState);
    return true;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetState, 0u);
}

bool CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetFormat, nFormat, false);
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetFormat, DWORD(0));
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetBackClr, cr, false);
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetBackClr, COLORREF(0));
}

bool CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetTextClr, cr, false);
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    return CellAttribute(nRow, nCol, &CGridCellBase::GetTextClr, COLORREF(0));
}

bool CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONTW* plf)
{
    return SetCellAttribute(nRow, nCol, &CGridCellBase::SetFont, plf, false);
}

const LOGFONTW* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell) return cell->GetFont();
    // With no cell, the font comes from the default cell that matches whether the position lies in
    // a fixed row or a fixed column.
    return GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols)->GetFont();
}

bool CGridCtrl::IsItemEditing(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell && cell->IsEditing();
}
