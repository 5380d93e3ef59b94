/*
 * Keeps the grid's focus cell and cell selection in step with each cell's state bits and repaints
 * what changes. SetSelectedRange does the work. The row, column and cell selectors turn a cell and
 * m_SelectionStartCell into a rectangle, and OnSelecting picks among them by m_MouseMode.
 * ResetSelectedRange clears everything and drops focus. Selection lives in the Selected state bit
 * and in m_SelectedCellMap, which virtual mode reads instead of cell state; m_PrevSelectedCellMap
 * holds cells that each new selection brings back.
 */
#include "CGridCtrl.h"

#include "CWaitCursor.h"

// Moves focus and returns the cell that had it before. A row or column of -1 stays -1, so (-1,-1)
// clears focus. Any other index below the fixed area is pulled up to the first non-fixed row or
// column: with one fixed row and one fixed column, (0,0) becomes (1,1). The old cell loses its
// Focused bit, the new cell gains it, and both are redrawn.
CCellID CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    const CCellID previous = m_idCurrentCell;
    if (CCellID(nRow, nCol) == previous) return previous;

    CCellID next(nRow, nCol);
    if (next.row != -1 && next.row < m_nFixedRows) next.row = m_nFixedRows;
    if (next.col != -1 && next.col < m_nFixedCols) next.col = m_nFixedCols;
    m_idCurrentCell = next;

    if (IsValid(previous)) {
        SetItemState(previous.row, previous.col, GetItemState(previous.row, previous.col) & ~GridCellState::Focused);
        RedrawCell(previous);
        // With focus tracking on, the fixed header cells of the column and row that lost focus are
        // redrawn, but only where the column or row actually changed.
        if (m_bTrackFocusCell) {
            if (previous.col != next.col) {
                for (int row = 0; row < m_nFixedRows; row++)
                    RedrawCell(row, previous.col);
            }
            if (previous.row != next.row) {
                for (int col = 0; col < m_nFixedCols; col++)
                    RedrawCell(previous.row, col);
            }
        }
    }
    if (IsValid(next)) {
        SetItemState(next.row, next.col, GetItemState(next.row, next.col) | GridCellState::Focused);
        RedrawCell(next);
        if (m_bTrackFocusCell) {
            if (previous.col != next.col) {
                for (int row = 0; row < m_nFixedRows; row++)
                    RedrawCell(row, next.col);
            }
            if (previous.row != next.row) {
                for (int col = 0; col < m_nFixedCols; col++)
                    RedrawCell(next.row, col);
            }
        }
    }
    return previous;
}

// In virtual mode the map decides, since VirtualCell builds each cell's state from this very
// answer.
bool CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!m_bEnableSelection) return false;
    if (m_bVirtualMode) return IsValid(nRow, nCol) && m_SelectedCellMap.contains(CellKey(nRow, nCol));
    return GetItemState(nRow, nCol) & GridCellState::Selected;
}

void CGridCtrl::EnableSelection(bool bEnable)
{
    // The reset runs under the old setting. SetSelectedRange returns at once while selection is
    // off, so resetting first lets switching off still clear the cells that were selected.
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    Refresh();
}

// Selects the rectangle from the min to the max bounds inclusive, or deselects it when
// bSelectCells is false. Selecting first clears every selected cell and then reapplies
// m_PrevSelectedCellMap, so the result is the rectangle plus the kept cells. Deselecting clears
// only the rectangle. Any negative bound means no rectangle, so (-1,-1,-1,-1) just clears.
void CGridCtrl::SetSelectedRange(
    int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint, bool bSelectCells)
{
    if (!m_bEnableSelection) return;
    const CWaitCursor wait;

    // Cells that are on screen are repainted; the rest wait until they scroll in.
    CCellRange visible;
    CCellRange visibleFixed;
    const bool hasWindow = HasWindow();
    if (hasWindow) {
        visible = GetVisibleNonFixedCellRange();
        visibleFixed = GetVisibleFixedCellRange();
    }
    const auto paint = [&](int row, int col) {
        if (!hasWindow) return;
        if (!((visible.IsValid() && visible.InRange(row, col)) || visibleFixed.InRange(row, col))) return;
        if (bForceRepaint)
            RedrawCell(row, col);
        else
            InvalidateCellRect(row, col);
    };

    // Bounds inside the fixed area move to the first non-fixed row or column; fixed columns stay
    // selectable when m_AllowSelectRowInFixedCol is set. For example, with one fixed row, one
    // fixed column and that flag unset, (0,0,3,2) becomes (1,1,3,2).
    const int firstSelectableCol = m_AllowSelectRowInFixedCol ? 0 : m_nFixedCols;
    if (nMinRow >= 0 && nMinRow < m_nFixedRows) nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows) nMaxRow = m_nFixedRows;
    if (nMinCol >= 0 && nMinCol < firstSelectableCol) nMinCol = m_nFixedCols;
    if (nMaxCol >= 0 && nMaxCol < firstSelectableCol) nMaxCol = m_nFixedCols;
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);

    if (bSelectCells) {
        // A copy: clearing a cell's bit removes it from the map.
        const CellMap selected = m_SelectedCellMap;
        for (const auto& [key, cell] : selected) {
            if (!IsValid(cell)) {
                m_SelectedCellMap.erase(key);
                continue;
            }
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GridCellState::Selected);
            // Cells inside the new range are painted by the loop below, which sets their bit
            // again; only cells leaving the selection are painted here.
            if (!range.InRange(cell)) paint(cell.row, cell.col);
        }
        // In single-row list mode nothing from earlier selections comes back, so only the new
        // range stays selected.
        const bool singleRow = m_bSingleRowSelection && m_bListMode;
        if (!singleRow && nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0) {
            for (const auto& [key, cell] : m_PrevSelectedCellMap) {
                if (!IsValid(cell)) continue;
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GridCellState::Selected);
                paint(cell.row, cell.col);
            }
        }
    }

    // The range is applied only when it lies wholly inside the grid and is not inverted. A cell
    // already in the wanted state is skipped, so it is neither changed nor repainted.
    if (nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0 && nMaxRow < m_nRows && nMaxCol < m_nCols
        && nMinRow <= nMaxRow && nMinCol <= nMaxCol) {
        for (int row = nMinRow; row <= nMaxRow; row++) {
            for (int col = nMinCol; col <= nMaxCol; col++) {
                if (IsCellSelected(row, col) == bSelectCells) continue;
                const UINT state = GetItemState(row, col);
                SetItemState(
                    row, col, bSelectCells ? state | GridCellState::Selected : state & ~GridCellState::Selected);
                paint(row, col);
            }
        }
    }
}

void CGridCtrl::ResetSelectedRange()
{
    // The kept cells are dropped first so they no longer come back with later selections; the -1
    // bounds then clear every selected cell.
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells()
{
    // Covers the whole non-fixed area. A grid with no non-fixed rows or columns fails the bounds
    // check after clamping, so it ends up with nothing selected.
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

void CGridCtrl::SelectColumns(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    // Selects every non-fixed row of the columns between m_SelectionStartCell and the given cell,
    // or of that one column when m_bSingleColSelection is set. A cell in a fixed column does
    // nothing.
    if (!IsValid(currentCell) || currentCell.col < m_nFixedCols) return;
    if (m_bSingleColSelection)
        SetSelectedRange(m_nFixedRows, currentCell.col, m_nRows - 1, currentCell.col, bForceRedraw, bSelectCells);
    else
        SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, currentCell.col), m_nRows - 1,
            std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectRows(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    // Rows are spanned as SelectColumns spans columns; in single-row list mode only the given row
    // is taken.
    if (!IsValid(currentCell) || currentCell.row < m_nFixedRows) return;
    const int firstCol = m_AllowSelectRowInFixedCol ? 0 : m_nFixedCols;
    if (m_bSingleRowSelection && m_bListMode)
        SetSelectedRange(currentCell.row, firstCol, currentCell.row, m_nCols - 1, bForceRedraw, bSelectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row), firstCol,
            std::max(m_SelectionStartCell.row, currentCell.row), m_nCols - 1, bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectCells(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    // Uses m_SelectionStartCell and the given cell as opposite corners: start (2,5) and current
    // (4,1) give rows 2 to 4 and columns 1 to 5.
    if (!IsValid(currentCell) || IsCellFixed(currentCell.row, currentCell.col)) return;
    SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row),
        std::min(m_SelectionStartCell.col, currentCell.col), std::max(m_SelectionStartCell.row, currentCell.row),
        std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw, bSelectCells);
}

void CGridCtrl::OnSelecting(const CCellID& currentCell)
{
    if (!m_bEnableSelection) return;
    switch (m_MouseMode) {
    case MouseSelectAll:
        SelectAllCells();
        break;
    case MouseSelectCol:
        SelectColumns(currentCell);
        break;
    case MouseSelectRow:
        SelectRows(currentCell);
        break;
    case MouseSelectCells:
        SelectCells(currentCell);
        break;
    default:
        break;
    }
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // With nothing selected the range comes back inverted, minRow m_nRows above maxRow -1.
    // Otherwise it is the bounding box: cells (2,3) and (5,1) give rows 2 to 5 and columns 1 to 3.
    if (m_SelectedCellMap.empty()) return { m_nRows, m_nCols, -1, -1 };
    CCellRange range(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, cell] : m_SelectedCellMap) {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

void CGridCtrl::SetListMode(bool bEnableListMode)
{
    // Selection and sort column are cleared before the mode flips, so no selection made under the
    // old mode survives.
    ResetSelectedRange();
    SetSortColumn(-1);
    m_bListMode = bEnableListMode;
    m_bFixedColumnSelection = false;
    Refresh();
}
