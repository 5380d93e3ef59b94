/*
 * Finds cells by state and saves or restores the column layout. GetNextItem searches from a cell,
 * in one direction or in reading order, for the first cell whose state shares a bit with the
 * requested ones, and returns a default CCellID when none matches. GetLayout packs a marker, the
 * column count, the column order and the column widths into one integer list. SetLayout accepts a
 * list only with the right size, marker and count and a column order that is a permutation, and
 * only then restores both arrays.
 */
#include "CGridCtrl.h"

namespace {
constexpr int SearchAbove = 0x100;
constexpr int SearchBelow = 0x200;
constexpr int SearchLeft = 0x400;
constexpr int SearchRight = 0x800;
constexpr int SearchModified = 0x20;
}

CCellID CGridCtrl::GetNextItem(const CCellID& cell, int nFlags) const
{
    // The modified flag asks for the modified state bit; the others ask for their own bits.
    UINT wanted = static_cast<UINT>(nFlags) & 0x1F;
    if (nFlags & SearchModified) wanted |= GridCellState::Modified;
    const auto matches = [&](int row, int col) { return (GetItemState(row, col) & wanted) != 0; };

    // All three flags together search in reading order: the rest of the start row right of the
    // cell, then every later row from the first non-fixed column.
    if ((nFlags & (SearchBelow | SearchLeft | SearchRight)) == (SearchBelow | SearchLeft | SearchRight)) {
        const int firstRow = cell.row < 1 ? m_nFixedRows : cell.row;
        // A negative column starts the search at the first non-fixed column, and a row below 1
        // starts it at the first non-fixed row.
        int firstCol = cell.col + 1 < 1 ? m_nFixedCols : cell.col + 1;
        for (int row = firstRow; row < m_nRows; row++) {
            for (int col = firstCol; col < m_nCols; col++) {
                if (matches(row, col)) return { row, col };
            }
            firstCol = m_nFixedCols;
        }
    } else if ((nFlags & (SearchBelow | SearchRight)) == (SearchBelow | SearchRight)) {
        const int firstRow = cell.row < 1 ? m_nFixedRows : cell.row;
        const int firstCol = cell.col + 1 < 1 ? m_nFixedCols : cell.col + 1;
        for (int row = firstRow; row < m_nRows; row++) {
            for (int col = firstCol; col < m_nCols; col++) {
                if (matches(row, col)) return { row, col };
            }
        }
    } else if (nFlags & SearchAbove) {
        for (int row = cell.row - 1; row >= m_nFixedRows; row--) {
            if (matches(row, cell.col)) return { row, cell.col };
        }
    } else if (nFlags & SearchBelow) {
        for (int row = cell.row + 1; row < m_nRows; row++) {
            if (matches(row, cell.col)) return { row, cell.col };
        }
    } else if (nFlags & SearchLeft) {
        for (int col = cell.col - 1; col >= m_nFixedCols; col--) {
            if (matches(cell.row, col)) return { cell.row, col };
        }
    } else if (nFlags & SearchRight) {
        for (int col = cell.col + 1; col < m_nCols; col++) {
            if (matches(cell.row, col)) return { cell.row, col };
        }
    }
    return {};
}

std::vector<int> CGridCtrl::GetLayout() const
{
    constexpr int magic = 0x5FD4E64;
    // The list is the marker, the column count, then the whole order array and the whole width
    // array.
    std::vector<int> layout { magic, m_nCols };
    layout.insert(layout.end(), m_arColOrder.begin(), m_arColOrder.end());
    layout.insert(layout.end(), m_arColWidths.begin(), m_arColWidths.end());
    return layout;
}

bool CGridCtrl::SetLayout(const std::vector<int>& layout)
{
    constexpr int magic = 0x5FD4E64;
    const size_t count = static_cast<size_t>(m_nCols);
    // Example: 3 columns need 8 entries; the order {2, 0, 1} passes, and {2, 2, 1} fails on the
    // repeated 2. Nothing is assigned until every check passes, so a rejected list leaves the
    // layout as it was.
    if (layout.size() != 2 * count + 2 || layout[0] != magic || layout[1] != m_nCols) return false;
    // An order that is not a permutation of the columns would point cells at nothing.
    std::vector<bool> seen(count, false);
    for (size_t i = 0; i < count; i++) {
        const int physical = layout[2 + i];
        if (physical < 0 || physical >= m_nCols || seen[static_cast<size_t>(physical)]) return false;
        seen[static_cast<size_t>(physical)] = true;
    }
    m_arColOrder.assign(layout.begin() + 2, layout.begin() + 2 + static_cast<std::ptrdiff_t>(count));
    m_arColWidths.assign(layout.begin() + 2 + static_cast<std::ptrdiff_t>(count), layout.end());
    return true;
}
