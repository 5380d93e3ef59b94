/*
 * Copies cell properties into or out of GridItem records; the mask bits choose which ones. It also
 * keeps per-cell Modified flags in step with the grid-wide m_bModified. SetItem refuses in virtual
 * mode and marks the cell modified before applying anything. GetItem reads text through
 * GetItemText and copies a font only when the cell has one.
 */
#include "CGridCtrl.h"

bool CGridCtrl::SetItem(const GridItem* pItem)
{
    if (!pItem || m_bVirtualMode) return false;
    CGridCellBase* cell = GetCell(pItem->row, pItem->col);
    if (!cell) return false;
    SetModified(true, pItem->row, pItem->col);
    if (pItem->mask & GridItemMask::Text) cell->SetText(pItem->strText);
    if (pItem->mask & GridItemMask::Data) cell->SetData(pItem->lParam);
    if (pItem->mask & GridItemMask::Image) cell->SetImage(pItem->iImage);
    // State goes through SetItemState rather than the cell itself, unlike the other fields.
    if (pItem->mask & GridItemMask::State) SetItemState(pItem->row, pItem->col, pItem->nState);
    if (pItem->mask & GridItemMask::Format) cell->SetFormat(pItem->nFormat);
    if (pItem->mask & GridItemMask::BkClr) cell->SetBackClr(pItem->crBkClr);
    if (pItem->mask & GridItemMask::FgClr) cell->SetTextClr(pItem->crFgClr);
    if (pItem->mask & GridItemMask::Font) cell->SetFont(&pItem->lfFont);
    if (pItem->mask & GridItemMask::Margin) cell->SetMargin(pItem->nMargin);
    return true;
}

bool CGridCtrl::GetItem(GridItem* pItem) const
{
    if (!pItem) return false;
    const CGridCellBase* cell = GetCell(pItem->row, pItem->col);
    if (!cell) return false;
    if (pItem->mask & GridItemMask::Text) pItem->strText = GetItemText(pItem->row, pItem->col);
    if (pItem->mask & GridItemMask::Data) pItem->lParam = cell->GetData();
    if (pItem->mask & GridItemMask::Image) pItem->iImage = cell->GetImage();
    if (pItem->mask & GridItemMask::State) pItem->nState = cell->GetState();
    if (pItem->mask & GridItemMask::Format) pItem->nFormat = cell->GetFormat();
    if (pItem->mask & GridItemMask::BkClr) pItem->crBkClr = cell->GetBackClr();
    if (pItem->mask & GridItemMask::FgClr) pItem->crFgClr = cell->GetTextClr();
    if ((pItem->mask & GridItemMask::Font) && cell->GetFont()) pItem->lfFont = *cell->GetFont();
    if (pItem->mask & GridItemMask::Margin) pItem->nMargin = cell->GetMargin();
    return true;
}

void CGridCtrl::SetModified(bool bModified, int nRow, int nCol)
{
    // A grid-wide change, or one in the sorted column, drops the sort column, as the current order
    // may no longer hold.
    if (nCol < 0 || nCol == m_nSortColumn) SetSortColumn(-1);
    // A cell-level call sets or clears that cell's flag. Setting it also raises the grid-wide
    // flag, while clearing it leaves the grid-wide flag alone.
    if (nRow >= 0 && nCol >= 0) {
        const UINT state = GetItemState(nRow, nCol);
        if (bModified) {
            SetItemState(nRow, nCol, state | GridCellState::Modified);
            m_bModified = true;
        } else {
            SetItemState(nRow, nCol, state & ~GridCellState::Modified);
        }
    } else {
        // With no cell given, only the grid-wide flag changes here.
        m_bModified = bModified;
    }
    // Whenever the grid ends up unmodified, every cell's flag is cleared too, except in virtual
    // mode. E.g. SetModified(false, -1, -1) resets them all.
    if (!m_bModified && !m_bVirtualMode) {
        for (int row = 0; row < m_nRows; row++) {
            for (int col = 0; col < m_nCols; col++) {
                const UINT state = GetItemState(row, col);
                if (state & GridCellState::Modified) SetItemState(row, col, state & ~GridCellState::Modified);
            }
        }
    }
}

bool CGridCtrl::GetModified(int nRow, int nCol) const
{
    // A negative row or column asks for the grid-wide flag.
    if (nRow < 0 || nCol < 0) return m_bModified;
    return GetItemState(nRow, nCol) & GridCellState::Modified;
}
