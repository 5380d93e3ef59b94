/*
 * Runs the grid without stored cells: the owner supplies each cell's content on request, and the
 * grid keeps only m_arRowOrder, a map from displayed row to the owner's row. VirtualCell fills a
 * display block with defaults and state, asks the callback or the owning window to fill it in, and
 * copies the answer into one shared cell. ResetVirtualOrder, ShiftRowOrder and ReorderRow keep
 * that row map in step with resets, inserted or removed rows and moved rows.
 */
#include "CGridCtrl.h"

#include <algorithm>

void CGridCtrl::SetVirtualMode(bool bVirtual)
{
    // All items go before the mode changes, so turning virtual mode off ends here with an empty
    // grid.
    DeleteAllItems();
    m_bVirtualMode = bVirtual;
    if (!bVirtual) return;
    // The owner holds the content: nothing is typed into a grid without cells.
    SetEditable(false);
    m_nAutoSizeColumnStyle = 1;
    m_bFixedRowSelection = false;
    m_bFixedColumnSelection = false;
    ResetVirtualOrder();
}

LRESULT CGridCtrl::SendDisplayRequestToParent(GridDispInfo* pDisplayInfo) const
{
    if (!HasWindow() || !pDisplayInfo) return 0;
    return const_cast<CGridCtrl*>(this)->SendNotifyToOwner(LVN_GETDISPINFOW, &pDisplayInfo->hdr);
}

LRESULT CGridCtrl::SendCacheHintToParent(const CCellRange& range) const
{
    if (!HasWindow()) return 0;
    GridCacheHint hint;
    hint.range = range;
    return const_cast<CGridCtrl*>(this)->SendNotifyToOwner(LVN_ODCACHEHINT, &hint.hdr);
}

CGridCellBase* CGridCtrl::VirtualCell(int nRow, int nCol) const
{
    // One block and one cell serve every request of every grid: each answer holds until the next.
    static GridDispInfo dispInfo;
    static CGridCell cell;

    const bool fixedRow = nRow < m_nFixedRows;
    const bool fixedCol = nCol < m_nFixedCols;
    // The default cell for this fixed-row and fixed-column combination supplies every field the
    // owner leaves alone.
    const CGridCellBase* def = GetDefaultCell(fixedRow, fixedCol);
    GridItem& item = dispInfo.item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GridItemMask::All;
    item.nState = 0;
    item.nFormat = def->GetFormat();
    item.iImage = def->GetImage();
    item.crBkClr = def->GetBackClr();
    item.crFgClr = def->GetTextClr();
    item.lParam = def->GetData();
    item.lfFont = def->GetFont() ? *def->GetFont() : LOGFONTW();
    item.nMargin = def->GetMargin();
    item.strText.clear();

    if (IsCellSelected(nRow, nCol)) item.nState |= GridCellState::Selected;
    if (fixedRow) item.nState |= GridCellState::Fixed | GridCellState::FixedRow;
    if (fixedCol) item.nState |= GridCellState::Fixed | GridCellState::FixedCol;
    if (CCellID(nRow, nCol) == m_idCurrentCell) item.nState |= GridCellState::Focused;

    // During destruction no one is asked, and the cell carries defaults only.
    if (!m_bInDestructor) {
        // The owner is asked for the stored row and the physical column.
        const auto row = static_cast<size_t>(nRow);
        item.row = row < m_arRowOrder.size() ? m_arRowOrder[row] : nRow;
        item.col = m_arColOrder[static_cast<size_t>(nCol)];
        if (m_pfnCallback)
            m_pfnCallback(&dispInfo, m_lParam);
        else
            SendDisplayRequestToParent(&dispInfo);
        // The displayed coordinates are put back after the request, so the returned cell reports
        // where it is shown.
        item.row = nRow;
        item.col = nCol;
    }

    cell.SetState(item.nState);
    cell.SetFormat(item.nFormat);
    cell.SetImage(item.iImage);
    cell.SetBackClr(item.crBkClr);
    cell.SetTextClr(item.crFgClr);
    cell.SetData(item.lParam);
    cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetText(item.strText);
    cell.SetGrid(const_cast<CGridCtrl*>(this));
    return &cell;
}

void CGridCtrl::ResetVirtualOrder()
{
    // The identity order: displayed row n is stored row n.
    m_arRowOrder.resize(static_cast<size_t>(m_nRows));
    for (int row = 0; row < m_nRows; row++)
        m_arRowOrder[static_cast<size_t>(row)] = row;
}

void CGridCtrl::ShiftRowOrder(int nRow, int nDelta)
{
    // Only virtual mode keeps a row map. Entries above nRow shift by nDelta. Then a removal
    // (nDelta below 1) erases the entry at position nRow, and an insertion puts the value nRow at
    // position nRow.
    if (!m_bVirtualMode || nRow < 0) return;
    for (int& entry : m_arRowOrder) {
        if (entry > nRow) entry += nDelta;
    }
    const auto at = static_cast<size_t>(nRow);
    if (nDelta < 1) {
        if (at < m_arRowOrder.size()) m_arRowOrder.erase(m_arRowOrder.begin() + nRow);
    } else if (at <= m_arRowOrder.size()) {
        m_arRowOrder.insert(m_arRowOrder.begin() + nRow, nRow);
    }
}

void CGridCtrl::ReorderRow(int nFromRow, int nToRow)
{
    const int count = static_cast<int>(m_arRowOrder.size());
    if (nFromRow < 0 || nFromRow >= count || nToRow < 0 || nToRow >= count) return;
    const int moved = m_arRowOrder[static_cast<size_t>(nFromRow)];
    m_arRowOrder.erase(m_arRowOrder.begin() + nFromRow);
    // The moved entry lands just after the row that was at nToRow. For example, [a,b,c,d] moved
    // from 0 to 2 gives [b,c,a,d], and moved from 3 to 0 gives [a,d,b,c].
    const int at = std::min(nFromRow < nToRow ? nToRow : nToRow + 1, count - 1);
    m_arRowOrder.insert(m_arRowOrder.begin() + at, moved);
}
