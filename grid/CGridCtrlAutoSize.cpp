/*
 * Sizes grid columns and rows to fit their content, and stretches them to fill the client area.
 * The auto-size methods open a client device context, bracket their cell reads with HintCacheStart
 * and HintCacheEnd, and take the largest cell extent per column or row. Widths are written through
 * m_arColOrder into their physical slot in m_arColWidths, and heights go straight into
 * m_arRowHeights. The expand methods share ExpandToFitAlong, which spreads the gap between client
 * size and virtual size over the shown rows or columns. The bulk methods pass false for the scroll
 * reset and call ResetScrollBars once at the end.
 */
#include "CClientDC.h"
#include "CGridCtrl.h"

namespace {
// Which rows an auto-size style covers: bit 1 the fixed rows, bit 2 the others.
void StyleRows(UINT style, int fixedRows, int rows, int& first, int& last)
{
    // Example with 2 fixed rows of 10: style 1 gives rows 0..1, style 2 gives 2..9 and style 3
    // gives 0..9. With neither bit set, first is 2 and last is 1, so the callers' loops run zero
    // times.
    first = (style & 1) ? 0 : fixedRows;
    last = (style & 2) ? rows - 1 : fixedRows - 1;
}
}

bool CGridCtrl::AutoSizeColumn(int nCol, UINT nAutoSizeStyle, bool bResetScroll)
{
    // A column whose width is zero or less is left as it is and reported as false.
    if (nCol < 0 || nCol >= m_nCols || GetColumnWidth(nCol) <= 0) return false;
    // Zero means the grid's stored column style is used.
    if (nAutoSizeStyle == 0) nAutoSizeStyle = static_cast<UINT>(m_nAutoSizeColumnStyle);
    CClientDC dc(this);
    int first = 0;
    int last = 0;
    StyleRows(nAutoSizeStyle, m_nFixedRows, m_nRows, first, last);
    HintCacheStart(CCellRange(first, nCol, last, nCol));
    int width = 0;
    for (int row = first; row <= last; row++) {
        if (CGridCellBase* cell = GetCell(row, nCol)) width = std::max(width, cell->GetCellExtent(&dc).cx);
    }
    HintCacheEnd();
    // If the row range is empty or holds no cells, width stays 0 and the column's width becomes 0.
    m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(nCol)])] = width;
    if (bResetScroll) ResetScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll)
{
    // A row whose height is zero or less is left as it is and reported as false.
    if (nRow < 0 || nRow >= m_nRows || GetRowHeight(nRow) <= 0) return false;
    CClientDC dc(this);
    HintCacheStart(CCellRange(nRow, 0, nRow, m_nCols));
    int height = 0;
    for (int col = 0; col < m_nCols; col++) {
        if (CGridCellBase* cell = GetCell(nRow, col)) height = std::max(height, cell->GetCellExtent(&dc).cy);
    }
    HintCacheEnd();
    // The height is the tallest cell extent across every column of the row, or 0 if the row has no
    // cells.
    m_arRowHeights[static_cast<size_t>(nRow)] = height;
    if (bResetScroll) ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSizeColumns(UINT nAutoSizeStyle)
{
    for (int col = 0; col < m_nCols; col++) {
        // Columns of zero width are skipped and keep their size, and false defers the scroll reset
        // to the single call below.
        if (GetColumnWidth(col) > 0) AutoSizeColumn(col, nAutoSizeStyle, false);
    }
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < m_nRows; row++) {
        if (GetRowHeight(row) > 0) AutoSizeRow(row, false);
    }
    ResetScrollBars();
}

void CGridCtrl::AutoSize(UINT nAutoSizeStyle)
{
    if (nAutoSizeStyle == 0) nAutoSizeStyle = static_cast<UINT>(m_nAutoSizeColumnStyle);
    CClientDC dc(this);
    int first = 0;
    int last = 0;
    StyleRows(nAutoSizeStyle, m_nFixedRows, m_nRows, first, last);
    // Shown rows in the range restart at 1, so below they grow only to their tallest shown cell
    // and cannot reach 0.
    for (int row = first; row <= last; row++) {
        if (GetRowHeight(row) > 0) m_arRowHeights[static_cast<size_t>(row)] = 1;
    }
    HintCacheStart(CCellRange(first, 0, last, m_nCols));
    for (int col = 0; col < m_nCols; col++) {
        if (GetColumnWidth(col) <= 0) continue;
        // The reference points at the physical slot, and the width restarts at 0 before taking the
        // maximum over the shown rows.
        int& width = m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(col)])];
        width = 0;
        for (int row = first; row <= last; row++) {
            if (GetRowHeight(row) <= 0) continue;
            CGridCellBase* cell = GetCell(row, col);
            if (!cell) continue;
            const CSize extent = cell->GetCellExtent(&dc);
            width = std::max(width, extent.cx);
            // Each row height accumulates across all shown columns, so a row ends as tall as its
            // tallest shown cell.
            int& height = m_arRowHeights[static_cast<size_t>(row)];
            height = std::max(height, extent.cy);
        }
    }
    HintCacheEnd();
    ResetScrollBars();
    Refresh();
}

void CGridCtrl::ExpandColumnsToFit(bool bExpandFixed)
{
    ExpandToFitAlong(GridAxis::Columns, bExpandFixed);
}

void CGridCtrl::ExpandRowsToFit(bool bExpandFixed)
{
    ExpandToFitAlong(GridAxis::Rows, bExpandFixed);
}

void CGridCtrl::ExpandToFitAlong(GridAxis axis, bool bExpandFixed)
{
    const bool rows = axis == GridAxis::Rows;
    const int total = AxisCount(axis);
    const int first = bExpandFixed ? 0 : AxisFixedCount(axis);
    if (total <= first) return;
    EnableScrollBars(rows ? SB_VERT : SB_HORZ, false);
    int count = 0;
    for (int n = first; n < total; n++)
        count += AxisSize(axis, n) > 0 ? 1 : 0;
    // Only shown rows or columns share the space, and a count of zero returns here before the
    // division below.
    if (count == 0) return;

    // The stored size of row or column n; a column's through the column order.
    const auto stored = [&](int n) -> int& {
        return rows ? m_arRowHeights[static_cast<size_t>(n)]
                    : m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(n)])];
    };
    const CRect client = ClientRect();
    const int difference = rows ? client.Height() - GetVirtualHeight() : client.Width() - GetVirtualWidth();
    // A share larger than a row or column takes it down to nothing, never below.
    const auto grow = [&](int n, int delta) { stored(n) = std::max(0, stored(n) + delta); };
    for (int n = first; n < total; n++) {
        // The difference may be negative, which shrinks the sizes. Example: a difference of 10
        // over 3 gives each 3 and leaves a remainder of 1 for the first; a difference of -10 gives
        // -3 each, because division truncates toward zero, and one more is taken from the first.
        if (AxisSize(axis, n) > 0) grow(n, difference / count);
    }
    // The remainder goes to the first candidates; hidden ones count but keep their size.
    const int remainder = difference > 0 ? difference % count : (-difference) % count;
    for (int i = 0, n = first; i < remainder && n < total; i++, n++) {
        if (AxisSize(axis, n) > 0) grow(n, difference > 0 ? 1 : -1);
    }
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandToFit(bool bExpandFixed)
{
    ExpandColumnsToFit(bExpandFixed);
    ExpandRowsToFit(bExpandFixed);
    // Columns are fitted a second time, so the width pass sees the client area as it is after the
    // row pass has changed its scroll bar.
    ExpandColumnsToFit(bExpandFixed);
    Refresh();
}

void CGridCtrl::ExpandLastColumn()
{
    if (m_nCols <= 0) return;
    int last = m_nCols - 1;
    // The loop walks back past columns of zero width, but stops at column 0.
    while (last > 0 && GetColumnWidth(last) <= 0)
        last--;
    // Column 0 is never widened, so a grid with only column 0 shown is left as it is.
    if (last <= 0) return;
    EnableScrollBars(SB_HORZ, false);
    const int difference = ClientRect().Width() - GetVirtualWidth();
    // Only a positive gap is added, so the column never shrinks.
    if (difference > 0) {
        m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(last)])] += difference;
        Refresh();
    }
    ResetScrollBars();
}

void CGridCtrl::FillWindowWithCells()
{
    if (!HasWindow()) return;
    const CRect rect = ClientRect();
    // Example: a client 400 wide with a default width of 75 gives 400/75+1 = 6 columns. The max
    // with 1 keeps a zero default size from dividing by zero.
    SetColumnCount(rect.Width() / std::max(m_cellDefault.GetWidth(), 1) + 1);
    SetRowCount(rect.Height() / std::max(m_cellDefault.GetHeight(), 1) + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit(true);
}
