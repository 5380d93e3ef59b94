/*
 * Reads and sets row heights and column widths, and sums them into the fixed-area and whole-grid
 * extents that scrolling uses. A column index is a display position mapped through m_arColOrder to
 * the stored width, while row heights are indexed directly. Each successful set calls
 * ResetScrollBars.
 */
#include "CGridCtrl.h"

#include <numeric>

int CGridCtrl::GetRowHeight(int nRow) const
{
    // An index out of range gives -1 rather than a height.
    if (nRow < 0 || nRow >= m_nRows) return -1;
    return m_arRowHeights[static_cast<size_t>(nRow)];
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols) return -1;
    return m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(nCol)])];
}

bool CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
    // A negative size or an index out of range is refused and nothing changes.
    if (nRow < 0 || nRow >= m_nRows || nHeight < 0) return false;
    m_arRowHeights[static_cast<size_t>(nRow)] = nHeight;
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
    if (nCol < 0 || nCol >= m_nCols || nWidth < 0) return false;
    m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(nCol)])] = nWidth;
    ResetScrollBars();
    return true;
}

int CGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int row = 0; row < m_nFixedRows; row++)
        height += GetRowHeight(row);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int col = 0; col < m_nFixedCols; col++)
        width += GetColumnWidth(col);
    return width;
}

int CGridCtrl::GetVirtualHeight() const
{
    // Fixed rows are included; ResetScrollBars subtracts the fixed height to get the scrolling
    // content.
    return std::accumulate(m_arRowHeights.begin(), m_arRowHeights.end(), 0);
}

int CGridCtrl::GetVirtualWidth() const
{
    return std::accumulate(m_arColWidths.begin(), m_arColWidths.end(), 0);
}
