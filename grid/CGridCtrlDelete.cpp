/*
 * Removes single rows or columns, all non-fixed rows, or everything. In normal mode each cell is
 * destroyed and its storage erased, while virtual mode only adjusts order and size arrays. After a
 * removal the fixed counts and the current cell are adjusted so they keep pointing at the same row
 * or column. Scroll bars are then reset and the grid is marked modified.
 */
#include "CGridCtrl.h"

bool CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows) return false;
    // The selection is cleared first because the indices are about to shift.
    ResetSelectedRange();
    if (m_bVirtualMode) {
        ShiftRowOrder(nRow, -1);
    } else {
        for (int col = 0; col < m_nCols; col++)
            DestroyCell(nRow, col);
        m_RowData.erase(m_RowData.begin() + nRow);
    }
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    m_nRows--;
    // Example: with 2 fixed rows, deleting row 1 leaves 1 fixed row.
    if (nRow < m_nFixedRows) m_nFixedRows--;
    // A current cell in the removed row is cleared, and one below it moves up by one.
    if (m_idCurrentCell.row == nRow)
        m_idCurrentCell = CCellID();
    else if (m_idCurrentCell.row > nRow)
        m_idCurrentCell.row--;
    ResetScrollBars();
    SetModified(true, -1, -1);
    return true;
}

bool CGridCtrl::DeleteColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= m_nCols) return false;
    ResetSelectedRange();
    // The displayed column is mapped to the physical slot that holds its cells and width.
    const int physical = m_arColOrder[static_cast<size_t>(nColumn)];
    for (int row = 0; row < m_nRows && !m_bVirtualMode; row++) {
        DestroyCell(row, nColumn);
        auto& rowCells = m_RowData[static_cast<size_t>(row)];
        rowCells.erase(rowCells.begin() + physical);
    }
    m_arColWidths.erase(m_arColWidths.begin() + physical);
    m_nCols--;
    // The remaining physical columns close up, so the order is the identity again.
    m_arColOrder.resize(static_cast<size_t>(m_nCols));
    for (int col = 0; col < m_nCols; col++)
        m_arColOrder[static_cast<size_t>(col)] = col;
    if (nColumn < m_nFixedCols) m_nFixedCols--;
    if (m_idCurrentCell.col == nColumn)
        m_idCurrentCell = CCellID();
    else if (m_idCurrentCell.col > nColumn)
        m_idCurrentCell.col--;
    ResetScrollBars();
    SetModified(true, -1, -1);
    return true;
}

bool CGridCtrl::DeleteNonFixedRows()
{
    ResetSelectedRange();
    if (m_bVirtualMode) {
        // In virtual mode the rows are cut back to the fixed rows in a single step.
        if (m_nRows > m_nFixedRows) {
            m_nRows = m_nFixedRows;
            m_arRowOrder.resize(static_cast<size_t>(m_nFixedRows));
            m_arRowHeights.resize(static_cast<size_t>(m_nFixedRows));
            m_idCurrentCell = CCellID();
            ResetScrollBars();
            SetModified(true, -1, -1);
        }
        return true;
    }
    // Rows are deleted from the end backward, so each deletion leaves the rows still to be deleted
    // at the same indices.
    for (int row = m_nRows; row >= m_nFixedRows; row--)
        DeleteRow(row);
    return true;
}

bool CGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    m_arColWidths.clear();
    m_arRowHeights.clear();
    for (int row = 0; row < m_nRows && !m_bVirtualMode; row++) {
        for (int col = 0; col < m_nCols; col++)
            DestroyCell(row, col);
    }
    m_RowData.clear();
    m_arRowOrder.clear();
    m_idCurrentCell = CCellID();
    // Every count becomes zero, fixed counts included.
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    SetModified(true, -1, -1);
    return true;
}
