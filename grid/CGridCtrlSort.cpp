/*
 * Sorts the grid's non-fixed rows by one column. Virtual mode reorders m_arRowOrder; otherwise
 * whole stored rows are swapped by a recursive quicksort. The public SortItems overloads record
 * the sort column and direction, clear selection and focus, then hand off to the ranged overload.
 * Comparers receive cells as LPARAM pointers, while the virtual comparer gets row indexes and
 * finds the grid through SortingGrid while a sort runs.
 */
#include "CGridCtrl.h"

#include "CWaitCursor.h"
#include "WToI.h"

#include <algorithm>

namespace {
// One slot for all grids, holding the grid being sorted in virtual mode so a comparer with no grid
// argument can reach it; it is null outside such a sort.
const CGridCtrl*& SortingGridSlot()
{
    static const CGridCtrl* grid = nullptr;
    return grid;
}

const CGridCellBase* CellOf(LPARAM lParam)
{
    return reinterpret_cast<const CGridCellBase*>(lParam);
}
}

const CGridCtrl* CGridCtrl::SortingGrid()
{
    return SortingGridSlot();
}

int CGridCtrl::pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    const CGridCellBase* cell1 = CellOf(lParam1);
    const CGridCellBase* cell2 = CellOf(lParam2);
    // A missing cell compares equal to anything.
    if (!cell1 || !cell2) return 0;
    return cell1->GetText().compare(cell2->GetText(), Qt::CaseSensitive);
}

int CGridCtrl::pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    const CGridCellBase* cell1 = CellOf(lParam1);
    const CGridCellBase* cell2 = CellOf(lParam2);
    if (!cell1 || !cell2) return 0;
    const int value1 = WToI(cell1->GetText());
    const int value2 = WToI(cell2->GetText());
    return value1 < value2 ? -1 : value1 == value2 ? 0 : 1;
}

bool CGridCtrl::SortTextItems(int nCol, bool bAscending, LPARAM data)
{
    return SortItems(pfnCellTextCompare, nCol, bAscending, data);
}

bool CGridCtrl::SortItems(int nCol, bool bAscending, LPARAM data)
{
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    // The grid's own comparer is used when one is set, text order otherwise.
    return SortItems(m_pfnCompare ? m_pfnCompare : pfnCellTextCompare, nCol, bAscending, data);
}

bool CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data)
{
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortItems(pfnCompare, nCol, bAscending, data, m_nFixedRows, -1);
}

bool CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data, int low, int high)
{
    if (nCol < 0 || nCol >= m_nCols) return false;
    // A high of -1 means the last row; a range of fewer than two rows is refused.
    if (high == -1) high = m_nRows - 1;
    if (high <= low || low < 0 || high >= m_nRows) return false;

    if (m_bVirtualMode) {
        if (!m_pfnVirtualCompare) return false;
        m_CurCol = m_arColOrder[static_cast<size_t>(nCol)];
        SortingGridSlot() = this;
        // Descending compares the other way round, which keeps the ordering strict.
        const PVIRTUALCOMPARE compare = m_pfnVirtualCompare;
        // Fixed rows keep their place, so sorting starts after them.
        const auto first = m_arRowOrder.begin() + std::min<int>(m_nFixedRows, static_cast<int>(m_arRowOrder.size()));
        if (bAscending)
            std::sort(first, m_arRowOrder.end(), compare);
        else
            std::sort(first, m_arRowOrder.end(), [compare](int a, int b) { return compare(b, a); });
        SortingGridSlot() = nullptr;
        return true;
    }

    // Only the sign of an answer counts.
    const auto compare = [&](int row, const CGridCellBase* pivot) {
        const int answer
            = pfnCompare(reinterpret_cast<LPARAM>(GetCell(row, nCol)), reinterpret_cast<LPARAM>(pivot), data);
        return (answer > 0) - (answer < 0);
    };
    // The pivot is a cell, not a text: it keeps its value while rows move around it.
    const CGridCellBase* pivot = GetCell((low + high) / 2, nCol);
    // Multiplying by -1 flips the sign tests for descending order, so the same scan loops serve
    // both directions.
    const int order = bAscending ? 1 : -1;
    int lo = low;
    int hi = high;
    while (lo <= hi) {
        while (lo < high && order * compare(lo, pivot) < 0)
            ++lo;
        while (hi > low && order * compare(hi, pivot) > 0)
            --hi;
        if (lo <= hi) {
            // Rows that compare equal are not swapped, but lo and hi still step past each other.
            if (compare(lo, GetCell(hi, nCol)) != 0) SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    // Example: rows 1 to 4 take the pivot from row (1+4)/2 = 2; after partitioning, rows low to hi
    // and lo to high are each sorted the same way.
    if (low < hi) SortItems(pfnCompare, nCol, bAscending, data, low, hi);
    if (lo < high) SortItems(pfnCompare, nCol, bAscending, data, lo, high);
    return true;
}

void CGridCtrl::SwapRows(int nRow1, int nRow2)
{
    // Whole stored rows change places, so a reordered column keeps its cells.
    std::swap(m_RowData[static_cast<size_t>(nRow1)], m_RowData[static_cast<size_t>(nRow2)]);
    std::swap(m_arRowHeights[static_cast<size_t>(nRow1)], m_arRowHeights[static_cast<size_t>(nRow2)]);
    for (int col = 0; col < m_nCols; col++) {
        for (int row : { nRow1, nRow2 }) {
            // Each cell of both rows is given its new coordinates.
            if (CGridCellBase* cell = GetCell(row, col)) cell->SetCoords(row, col);
        }
    }
}

void CGridCtrl::SortByHeaderClick(int nCol)
{
    {
        const CWaitCursor wait;
        // Clicking the current sort column reverses the direction, and another column starts
        // ascending. The wait cursor ends before the repaint is queued.
        SortItems(nCol, nCol == m_nSortColumn ? !m_bAscending : true, 0);
    }
    Invalidate();
}
