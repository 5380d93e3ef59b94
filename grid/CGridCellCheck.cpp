/*
 * A cell with a check box at its left. Draw paints the cell through the base, records the
 * rectangle it used and draws the box in it; GetCheckPlacement and OnClick both work from that
 * recorded rectangle, so the box has a place and can be hit only after the cell has been drawn
 * once. GetTextRect and GetCellExtent give the box and its margins room beside the text.
 */
#include "CGridCellCheck.h"

#include "CDC.h"
#include "CGridCtrl.h"

const CRuntimeClass* CGridCellCheck::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellCheck", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellCheck); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellCheck::GetRuntimeClass() const
{
    return GetThisClass();
}

int CGridCellCheck::BoxRoom() const
{
    return GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
}

CRect CGridCellCheck::GetCheckPlacement() const
{
    const int side = GetSystemMetrics(SM_CXHSCROLL);
    const int margin = static_cast<int>(GetMargin());
    // Example: scroll-bar width 17, margin 2, cell top 0 and height 15; 15 is below 21, so the box
    // top becomes (15-17)/2, that is -1, and its bottom 16.
    CRect box(m_Rect.left + margin, m_Rect.top + margin, m_Rect.left + margin + side, m_Rect.top + margin + side);
    // A cell too low for the box and its margins gets the box centred from top to bottom.
    if (m_Rect.Height() < side + 2 * margin) {
        box.top = m_Rect.top + (m_Rect.Height() - side) / 2;
        box.bottom = box.top + side;
    }
    return box;
}

bool CGridCellCheck::SetCheck(bool bChecked)
{
    const bool previous = m_bChecked;
    m_bChecked = bChecked;
    // Only a cell drawn before has a rectangle to repaint.
    if (!m_Rect.IsRectEmpty()) InvalidateLastRect();
    return previous;
}

void CGridCellCheck::InvalidateLastRect()
{
    if (CGridCtrl* grid = GetGrid(); grid && ::IsWindow(grid)) grid->InvalidateRect(&m_Rect, true);
}

CSize CGridCellCheck::GetCellExtent(CDC* pDC)
{
    CSize size = CGridCell::GetCellExtent(pDC);
    size.cx += BoxRoom();
    size.cy = std::max(size.cy, BoxRoom());
    return size;
}

bool CGridCellCheck::GetTextRect(CRect* pRect)
{
    const bool result = CGridCell::GetTextRect(pRect);
    // Clamped to the right edge so a narrow cell gets an empty text area, never a reversed one.
    if (pRect) pRect->left = std::min(pRect->left + BoxRoom(), pRect->right);
    return result;
}

bool CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd)
{
    // The base Draw calls the overridden GetTextRect, which keeps the text clear of the box.
    const bool result = CGridCellBase::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    m_Rect = rect;
    if (pDC) {
        CRect box = GetCheckPlacement();
        pDC->DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0));
    }
    return result;
}

void CGridCellCheck::OnClick(CPoint pointCellRelative)
{
    CGridCtrl* grid = GetGrid();
    if (!grid) return;
    CPoint point = pointCellRelative;
    // The point arrives relative to the cell; the last drawn rect turns it into grid coordinates
    // for both hit tests.
    point.Offset(m_Rect.left, m_Rect.top);
    const CCellID under = grid->GetCellFromPt(point);
    // The flip needs both an editable cell under the point and a point inside the box.
    if (grid->IsCellEditable(under) && GetCheckPlacement().PtInRect(point)) {
        m_bChecked = !m_bChecked;
        InvalidateLastRect();
    }
}
