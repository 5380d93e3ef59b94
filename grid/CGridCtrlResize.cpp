#include "CGridCtrl.h"

#include "Cursors.h"

bool CGridCtrl::MouseOverColumnResizeArea(CPoint& point)
{
    if (point.y < 0 || point.y >= GetFixedRowHeight()) return false;
    const CCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start)) return false;
    const int end = start.x + GetColumnWidth(cell.col);
    return (point.x - start.x < m_nResizeCaptureRange && cell.col != 0) || end - point.x < m_nResizeCaptureRange;
}

bool CGridCtrl::MouseOverRowResizeArea(CPoint& point)
{
    if (point.x < 0 || point.x >= GetFixedColumnWidth()) return false;
    const CCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start)) return false;
    const int end = start.y + GetRowHeight(cell.row);
    return (point.y - start.y < m_nResizeCaptureRange && cell.row != 0) || end - point.y < m_nResizeCaptureRange;
}

void CGridCtrl::StartColumnResize(CPoint point)
{
    m_MouseMode = MouseSizingCol;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    if (GetColumnWidth(m_nCols - 1) < m_nResizeCaptureRange
        && std::abs(point.x - visible.right) < m_nResizeCaptureRange)
        m_LeftClickDownCell.col = m_nCols - 1;
    CPoint start;
    if (!GetCellOrigin(0, m_LeftClickDownCell.col, &start)) return;
    const bool leftBorder = point.x - start.x < m_nResizeCaptureRange;
    if (!m_bHiddenColUnhide && !(!leftBorder && m_LeftClickDownCell.col == m_nCols - 1)) {
        // Hidden columns stay hidden: the border belongs to the nearest visible column on its left.
        int col = leftBorder ? m_LeftClickDownCell.col - 1 : m_LeftClickDownCell.col;
        while (col >= 0 && GetColumnWidth(col) <= 0)
            col--;
        if (col < 0) return;
        m_LeftClickDownCell.col = leftBorder ? col + 1 : col;
    }
    if (leftBorder
        && !(m_LeftClickDownCell.col == m_nCols - 1 && GetColumnWidth(m_nCols - 1) < m_nResizeCaptureRange)) {
        m_LeftClickDownCell.col--;
        if (!GetCellOrigin(0, m_LeftClickDownCell.col, &start)) return;
    }
    const CRect client = ClientRect();
    CRect clip(start.x + 1, client.top, start.x + 1 + client.Width() - GetFixedColumnWidth(), client.bottom);
    ClientToScreen(&clip);
    ClipCursor(&clip);
}

void CGridCtrl::StartRowResize(CPoint point)
{
    m_MouseMode = MouseSizingRow;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    if (GetRowHeight(m_nRows - 1) < m_nResizeCaptureRange && std::abs(point.y - visible.bottom) < m_nResizeCaptureRange)
        m_LeftClickDownCell.row = m_nRows - 1;
    CPoint start;
    if (!GetCellOrigin(m_LeftClickDownCell.row, 0, &start)) return;
    const bool topBorder = point.y - start.y < m_nResizeCaptureRange;
    if (!m_bHiddenRowUnhide && !(!topBorder && m_LeftClickDownCell.row == m_nRows - 1)) {
        int row = topBorder ? m_LeftClickDownCell.row - 1 : m_LeftClickDownCell.row;
        while (row >= 0 && GetRowHeight(row) <= 0)
            row--;
        if (row < 0) return;
        m_LeftClickDownCell.row = topBorder ? row + 1 : row;
    }
    if (topBorder && !(m_LeftClickDownCell.row == m_nRows - 1 && GetRowHeight(m_nRows - 1) < m_nResizeCaptureRange)) {
        m_LeftClickDownCell.row--;
        if (!GetCellOrigin(m_LeftClickDownCell.row, 0, &start)) return;
    }
    const CRect client = ClientRect();
    CRect clip(client.left, start.y + 1, client.right, start.y + 1 + client.Height() - GetFixedRowHeight());
    ClientToScreen(&clip);
    ClipCursor(&clip);
}
