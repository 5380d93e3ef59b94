#include "CGridCtrl.h"

bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0) return false;
    if (nRows == m_nRows) return true;

    ResetTopLeft();
    if (nRows < m_nFixedRows) m_nFixedRows = nRows;
    if (m_idCurrentCell.row >= nRows) SetFocusCell(-1, -1);

    if (nRows < m_nRows) {
        for (int row = nRows; row < m_nRows; row++) {
            for (int col = 0; col < m_nCols; col++)
                DestroyCell(row, col);
        }
        m_RowData.resize(static_cast<size_t>(nRows));
        m_nRows = nRows;
    }
    m_arRowHeights.resize(static_cast<size_t>(nRows));
    const int height = m_cellDefault.GetHeight();
    while (m_nRows < nRows) {
        const int row = m_nRows;
        m_arRowHeights[static_cast<size_t>(row)] = height;
        m_RowData.emplace_back(static_cast<size_t>(m_nCols), nullptr);
        for (int col = 0; col < m_nCols; col++)
            m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)] = CreateCell(row, col);
        // Cell creation sees the rows made so far.
        m_nRows++;
    }

    SetModified(true, -1, -1);
    ResetScrollBars();
    Refresh();
    return true;
}

bool CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0) return false;
    if (nCols == m_nCols) return true;

    ResetTopLeft();
    if (nCols < m_nFixedCols) m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols) SetFocusCell(-1, -1);

    const int oldCols = m_nCols;
    if (nCols < oldCols) {
        for (int row = 0; row < m_nRows; row++) {
            for (int col = nCols; col < oldCols; col++)
                DestroyCell(row, col);
        }
    }
    m_arColWidths.resize(static_cast<size_t>(nCols));
    for (auto& rowCells : m_RowData)
        rowCells.resize(static_cast<size_t>(nCols), nullptr);
    const int width = m_cellFixedColDef.GetWidth();
    for (int col = oldCols; col < nCols; col++) {
        m_arColWidths[static_cast<size_t>(col)] = width;
        for (int row = 0; row < m_nRows; row++)
            m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)] = CreateCell(row, col);
    }
    m_arColOrder.resize(static_cast<size_t>(nCols));
    for (int col = 0; col < nCols; col++)
        m_arColOrder[static_cast<size_t>(col)] = col;
    m_nCols = nCols;

    SetModified(true, -1, -1);
    ResetScrollBars();
    Refresh();
    return true;
}

void CGridCtrl::MarkFixedRows(int nFrom, int nTo, bool bFixed)
{
    for (int row = nFrom; row < nTo; row++) {
        for (int col = 0; col < m_nCols; col++) {
            CGridCellBase* cell = GetCell(row, col);
            if (!cell) continue;
            if (!bFixed && col < m_nFixedCols) {
                cell->SetState(cell->GetState() & ~GridCellState::FixedRow);
                continue;
            }
            const UINT bits = GridCellState::Fixed | GridCellState::FixedRow;
            cell->SetState(bFixed ? cell->GetState() | bits : cell->GetState() & ~bits);
            cell->SetBackClr(CLR_DEFAULT);
            cell->SetTextClr(CLR_DEFAULT);
        }
    }
}

void CGridCtrl::MarkFixedColumns(int nFrom, int nTo, bool bFixed)
{
    for (int row = 0; row < m_nRows; row++) {
        for (int col = nFrom; col < nTo; col++) {
            CGridCellBase* cell = GetCell(row, col);
            if (!cell) continue;
            if (!bFixed && row < m_nFixedRows) {
                cell->SetState(cell->GetState() & ~GridCellState::FixedCol);
                continue;
            }
            const UINT bits = GridCellState::Fixed | GridCellState::FixedCol;
            cell->SetState(bFixed ? cell->GetState() | bits : cell->GetState() & ~bits);
            cell->SetBackClr(CLR_DEFAULT);
            cell->SetTextClr(CLR_DEFAULT);
        }
    }
}

bool CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0) return false;
    if (nFixedRows == m_nFixedRows) return true;

    ResetSelectedRange();
    ResetTopLeft();
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows)) return false;
    if (m_idCurrentCell.row < nFixedRows) SetFocusCell(-1, -1);

    if (nFixedRows > m_nFixedRows)
        MarkFixedRows(m_nFixedRows, nFixedRows, true);
    else
        MarkFixedRows(nFixedRows, m_nFixedRows, false);

    m_nFixedRows = nFixedRows;
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0) return false;
    if (nFixedCols == m_nFixedCols) return true;

    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols)) return false;
    if (m_idCurrentCell.col < nFixedCols) SetFocusCell(-1, -1);
    ResetSelectedRange();
    ResetTopLeft();

    if (nFixedCols > m_nFixedCols)
        MarkFixedColumns(m_nFixedCols, nFixedCols, true);
    else
        MarkFixedColumns(nFixedCols, m_nFixedCols, false);

    m_nFixedCols = nFixedCols;
    Refresh();
    return true;
}
