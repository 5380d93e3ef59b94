#include "CGridCtrl.h"

bool CGridCtrl::GetCellOrigin(int nRow, int nCol, CPoint* p)
{
    if (!IsValid(nRow, nCol)) return false;
    CCellID topLeft;
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols) topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col)) return false;

    p->x = 0;
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; col++)
            p->x += GetColumnWidth(col);
    } else {
        p->x = GetFixedColumnWidth();
        for (int col = topLeft.col; col < nCol; col++)
            p->x += GetColumnWidth(col);
    }
    p->y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; row++)
            p->y += GetRowHeight(row);
    } else {
        p->y = GetFixedRowHeight();
        for (int row = topLeft.row; row < nRow; row++)
            p->y += GetRowHeight(row);
    }
    return true;
}

bool CGridCtrl::GetCellRect(int nRow, int nCol, CRect* pRect)
{
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin)) return false;
    pRect->left = origin.x;
    pRect->top = origin.y;
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return true;
}

bool CGridCtrl::GetTextRect(int nRow, int nCol, CRect* pRect)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, pRect)) return false;
    return cell->GetTextRect(pRect);
}

bool CGridCtrl::GetCellRangeRect(const CCellRange& cellRange, CRect* pRect)
{
    CPoint minOrigin;
    CPoint maxOrigin;
    if (!GetCellOrigin(cellRange.minRow, cellRange.minCol, &minOrigin)) return false;
    if (!GetCellOrigin(cellRange.maxRow, cellRange.maxCol, &maxOrigin)) return false;
    pRect->left = minOrigin.x;
    pRect->top = minOrigin.y;
    pRect->right = maxOrigin.x + GetColumnWidth(cellRange.maxCol) - 1;
    pRect->bottom = maxOrigin.y + GetRowHeight(cellRange.maxRow) - 1;
    return true;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point, bool bAllowFixedCellCheck)
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    CCellID cell;
    if (!bAllowFixedCellCheck && !IsValid(topLeft)) return cell;

    const int fixedWidth = GetFixedColumnWidth();
    if (point.x < 0) {
        cell.col = -1;
    } else if (point.x < fixedWidth) {
        if (bAllowFixedCellCheck) {
            int x = 0;
            int col = 0;
            for (; col < m_nFixedCols; col++) {
                x += GetColumnWidth(col);
                if (x > point.x) break;
            }
            cell.col = col;
        }
    } else {
        int x = fixedWidth;
        int col = topLeft.col;
        for (; col < m_nCols; col++) {
            x += GetColumnWidth(col);
            if (x > point.x) break;
        }
        cell.col = col >= m_nCols ? -1 : col;
    }

    const int fixedHeight = GetFixedRowHeight();
    if (point.y < 0) {
        cell.row = -1;
    } else if (point.y < fixedHeight) {
        if (bAllowFixedCellCheck) {
            int y = 0;
            int row = 0;
            for (; row < m_nFixedRows; row++) {
                y += GetRowHeight(row);
                if (y > point.y) break;
            }
            cell.row = row;
        }
    } else {
        int y = fixedHeight;
        int row = topLeft.row;
        for (; row < m_nRows; row++) {
            y += GetRowHeight(row);
            if (y > point.y) break;
        }
        cell.row = row >= m_nRows ? -1 : row;
    }
    return cell;
}

CCellID CGridCtrl::GetTopleftNonFixedCell(bool bForceRecalculation)
{
    if (m_idTopLeftCell.IsValid() && !bForceRecalculation) return m_idTopLeftCell;

    const int v = GetScrollPos32(SB_VERT);
    const int h = GetScrollPos32(SB_HORZ);
    m_idTopLeftCell.col = m_nFixedCols;
    int right = 0;
    while (right < h && m_idTopLeftCell.col < m_nCols - 1)
        right += GetColumnWidth(m_idTopLeftCell.col++);
    m_idTopLeftCell.row = m_nFixedRows;
    int top = 0;
    while (top < v && m_idTopLeftCell.row < m_nRows - 1)
        top += GetRowHeight(m_idTopLeftCell.row++);
    return m_idTopLeftCell;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(CRect* pRect, bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    int row = topLeft.row;
    for (; row < m_nRows; row++) {
        bottom += GetRowHeight(row);
        if (bottom >= client.bottom) {
            bottom = client.bottom;
            break;
        }
    }
    int right = GetFixedColumnWidth();
    int col = topLeft.col;
    for (; col < m_nCols; col++) {
        right += GetColumnWidth(col);
        if (right >= client.right) {
            right = client.right;
            break;
        }
    }
    if (pRect) pRect->SetRect(0, 0, right, bottom);
    return { topLeft.row, topLeft.col, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1) };
}

CCellRange CGridCtrl::GetVisibleFixedCellRange(CRect* pRect, bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    int row = topLeft.row;
    for (; row < m_nRows; row++) {
        bottom += GetRowHeight(row);
        if (bottom >= client.bottom) {
            bottom = client.bottom;
            break;
        }
    }
    int right = 0;
    int col = 0;
    for (; col < m_nFixedCols; col++) {
        right += GetColumnWidth(col);
        if (right >= client.right) {
            right = client.right;
            break;
        }
    }
    if (pRect) pRect->SetRect(0, 0, right, bottom);
    return { topLeft.row, 0, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1) };
}

CCellRange CGridCtrl::GetFullyVisibleNonFixedCellRange(bool bForceRecalculation)
{
    const CRect client = ClientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    int row = topLeft.row;
    for (; row < m_nRows; row++) {
        bottom += GetRowHeight(row);
        if (bottom >= client.bottom) break;
    }
    int maxRow = std::min(row, m_nRows - 1);
    if (maxRow > 0 && bottom > client.bottom) maxRow--;

    int right = GetFixedColumnWidth();
    int col = topLeft.col;
    for (; col < m_nCols; col++) {
        right += GetColumnWidth(col);
        if (right >= client.right) break;
    }
    int maxCol = std::min(col, m_nCols - 1);
    if (maxCol > 0 && right > client.right) maxCol--;
    return { topLeft.row, topLeft.col, maxRow, maxCol };
}

bool CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!HasWindow()) return false;
    const CCellID topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col)) return false;

    const CRect client = ClientRect();
    int x = 0;
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; col++)
            x += GetColumnWidth(col);
    } else {
        x = GetFixedColumnWidth();
        for (int col = topLeft.col; col < nCol; col++)
            x += GetColumnWidth(col);
    }
    int y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; row++)
            y += GetRowHeight(row);
    } else {
        y = GetFixedRowHeight();
        for (int row = topLeft.row; row < nRow; row++)
            y += GetRowHeight(row);
    }
    return x < client.right && y < client.bottom;
}
