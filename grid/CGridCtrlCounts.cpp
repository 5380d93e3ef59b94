/*
 * Changes how many rows, columns, fixed rows and fixed columns the grid has. The row and column
 * counts keep m_RowData, m_arRowHeights, m_arColWidths and m_arColOrder in step: they destroy
 * cells past the new edge and fill new slots from CreateCell, while virtual mode stores no cells.
 * The fixed counts first grow the grid if it is too small, then MarkFixed sets or clears the fixed
 * state bits of the band entering or leaving the fixed area. Each change marks the grid modified
 * and refreshes it.
 */
#include "CGridCtrl.h"

bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0) return false;
    if (nRows == m_nRows) return true;

    ResetTopLeft();
    // The fixed count is clamped to the new row count.
    if (nRows < m_nFixedRows) m_nFixedRows = nRows;
    // Focus is dropped if its row is removed.
    if (m_idCurrentCell.row >= nRows) SetFocusCell(-1, -1);

    // Shrinking destroys the surplus cells and sets m_nRows here, so the growth loop below does
    // not run.
    if (nRows < m_nRows && !m_bVirtualMode) {
        for (int row = nRows; row < m_nRows; row++) {
            for (int col = 0; col < m_nCols; col++)
                DestroyCell(row, col);
        }
        m_RowData.resize(static_cast<size_t>(nRows));
        m_nRows = nRows;
    }
    const int height = m_cellDefault.GetHeight();
    // New rows take the default cell height; shrinking drops the surplus heights.
    m_arRowHeights.resize(static_cast<size_t>(nRows), height);
    if (m_bVirtualMode) {
        m_nRows = nRows;
        ResetVirtualOrder();
    }
    while (m_nRows < nRows) {
        const int row = m_nRows;
        // Each new row starts as m_nCols null pointers, which are then filled by CreateCell.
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
    if (nCols < oldCols && !m_bVirtualMode) {
        for (int row = 0; row < m_nRows; row++) {
            for (int col = nCols; col < oldCols; col++)
                DestroyCell(row, col);
        }
    }
    m_arColWidths.resize(static_cast<size_t>(nCols));
    for (auto& rowCells : m_RowData)
        rowCells.resize(static_cast<size_t>(nCols), nullptr);
    // Every new column takes the width of m_cellFixedColDef.
    const int width = m_cellFixedColDef.GetWidth();
    for (int col = oldCols; col < nCols; col++) {
        m_arColWidths[static_cast<size_t>(col)] = width;
        for (int row = 0; row < m_nRows && !m_bVirtualMode; row++)
            m_RowData[static_cast<size_t>(row)][static_cast<size_t>(col)] = CreateCell(row, col);
    }
    // The order is rebuilt as the identity, so any earlier column reordering is lost.
    m_arColOrder.resize(static_cast<size_t>(nCols));
    for (int col = 0; col < nCols; col++)
        m_arColOrder[static_cast<size_t>(col)] = col;
    m_nCols = nCols;

    SetModified(true, -1, -1);
    ResetScrollBars();
    Refresh();
    return true;
}

void CGridCtrl::MarkFixed(GridAxis axis, int nFrom, int nTo, bool bFixed)
{
    // Without stored cells the fixed bits come with each cell the owner fills.
    if (m_bVirtualMode) return;
    const GridAxis across = Across(axis);
    const UINT ownBit = axis == GridAxis::Rows ? GridCellState::FixedRow : GridCellState::FixedCol;
    // Each index n from nFrom up to, but not including, nTo is walked across every cell on the
    // other axis.
    for (int n = nFrom; n < nTo; n++) {
        for (int m = 0; m < AxisCount(across); m++) {
            CCellID id;
            AxisIndex(axis, id) = n;
            AxisIndex(across, id) = m;
            CGridCellBase* cell = GetCell(id.row, id.col);
            if (!cell) continue;
            // A cell that stays fixed the other way keeps its fixed look.
            if (!bFixed && m < AxisFixedCount(across)) {
                cell->SetState(cell->GetState() & ~ownBit);
                continue;
            }
            // Example: clearing fixed rows when there is 1 fixed column leaves column 0's cells
            // with Fixed and FixedCol, while the other cells lose Fixed and FixedRow and get
            // default colours.
            const UINT bits = GridCellState::Fixed | ownBit;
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
    // Raising the fixed count above the row count adds rows first, and fails if that fails.
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows)) return false;
    if (m_idCurrentCell.row < nFixedRows) SetFocusCell(-1, -1);

    // Only rows between the old and new fixed counts are touched.
    if (nFixedRows > m_nFixedRows)
        MarkFixed(GridAxis::Rows, m_nFixedRows, nFixedRows, true);
    else
        MarkFixed(GridAxis::Rows, nFixedRows, m_nFixedRows, false);

    m_nFixedRows = nFixedRows;
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0) return false;
    if (nFixedCols == m_nFixedCols) return true;

    // Raising the fixed count above the column count adds columns first, and fails if that fails.
    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols)) return false;
    if (m_idCurrentCell.col < nFixedCols) SetFocusCell(-1, -1);
    ResetSelectedRange();
    ResetTopLeft();

    if (nFixedCols > m_nFixedCols)
        MarkFixed(GridAxis::Columns, m_nFixedCols, nFixedCols, true);
    else
        MarkFixed(GridAxis::Columns, nFixedCols, m_nFixedCols, false);

    m_nFixedCols = nFixedCols;
    Refresh();
    return true;
}
