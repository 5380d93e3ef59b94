/*
 * Inserts a row or a column into the grid's parallel arrays: sizes, per-row cell vectors and
 * orders. Outside virtual mode it creates the new cells. It writes the heading into the new line's
 * first cell, sizes the line from that text and moves the focus cell so it stays on the same cell.
 */
#include "CGridCtrl.h"

CSize CGridCtrl::GetTextExtent(int nRow, int nCol, const QString& str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextExtent(str) : CSize();
}

int CGridCtrl::InsertRow(const QString& strHeading, int nRow)
{
    // Fixed positions refuse an insert, and a negative index appends.
    if (nRow >= 0 && nRow < m_nFixedRows) return -1;
    // Unlike columns, a row index equal to the count is refused; appending takes a negative index.
    if (nRow >= m_nRows) return -1;
    ResetTopLeft();
    ResetSelectedRange();
    if (m_nCols < 1) SetColumnCount(1);

    const bool appending = nRow < 0;
    if (appending) nRow = m_nRows;
    m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0);
    // The new row starts with one null pointer per column, which the loop below fills.
    if (!m_bVirtualMode) m_RowData.emplace(m_RowData.begin() + nRow, static_cast<size_t>(m_nCols), nullptr);
    m_nRows++;
    if (m_bVirtualMode) {
        if (appending)
            m_arRowOrder.push_back(nRow);
        else
            ResetVirtualOrder();
    }
    for (int col = 0; col < m_nCols && !m_bVirtualMode; col++) {
        CGridCellBase* cell = CreateCell(nRow, col);
        if (!cell) return -1;
        // Each cell is stored at its column's mapped slot from m_arColOrder.
        m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(m_arColOrder[static_cast<size_t>(col)])] = cell;
    }

    SetItemText(nRow, 0, strHeading);
    // An empty heading takes the default fixed-row height; otherwise the height of the text
    // measured in column 0.
    m_arRowHeights[static_cast<size_t>(nRow)]
        = strHeading.isEmpty() ? m_cellFixedRowDef.GetHeight() : GetTextExtent(nRow, 0, strHeading).cy;
    // A focus cell below the insert point moves down with its content.
    if (m_idCurrentCell.IsValid() && nRow < m_idCurrentCell.row) m_idCurrentCell.row++;

    ResetScrollBars();
    SetModified(true, -1, -1);
    return nRow;
}

int CGridCtrl::InsertColumn(const QString& strHeading, UINT nFormat, int nColumn)
{
    if (nColumn >= 0 && nColumn < m_nFixedCols) return -1;
    if (nColumn > m_nCols) return -1;
    ResetTopLeft();
    ResetSelectedRange();
    if (m_nRows < 1) SetRowCount(1);

    if (nColumn < 0) nColumn = m_nCols;
    m_arColWidths.insert(m_arColWidths.begin() + nColumn, 0);
    for (int row = 0; row < m_nRows && !m_bVirtualMode; row++) {
        auto& rowCells = m_RowData[static_cast<size_t>(row)];
        rowCells.insert(rowCells.begin() + nColumn, CreateCell(row, nColumn));
    }
    m_nCols++;
    // After a column insert the column order becomes identity again.
    m_arColOrder.resize(static_cast<size_t>(m_nCols));
    for (int col = 0; col < m_nCols; col++)
        m_arColOrder[static_cast<size_t>(col)] = col;

    SetItemText(0, nColumn, strHeading);
    for (int row = 0; row < m_nRows; row++)
        SetItemFormat(row, nColumn, nFormat);
    // The width comes from the heading's text extent alone, with no minimum applied.
    m_arColWidths[static_cast<size_t>(nColumn)] = GetTextExtent(0, nColumn, strHeading).cx;
    if (m_idCurrentCell.IsValid() && nColumn < m_idCurrentCell.col) m_idCurrentCell.col++;

    ResetScrollBars();
    SetModified(true, -1, -1);
    return nColumn;
}
