/*
 * Paints the focus cell into an off-screen bitmap of the cell's size and returns it as a one-image
 * masked image list for dragging. It returns null if any step fails: no cell rectangle, or failing
 * to create the list, DC or bitmap, or to add the image.
 */
#include "CClientDC.h"
#include "CGridCtrl.h"
#include "CImageList.h"

std::unique_ptr<CImageList> CGridCtrl::CreateDragImage(CPoint* pHotSpot)
{
    CClientDC dc(this);
    CRect rect;
    const CCellID cell = GetFocusCell();
    if (!GetCellRect(cell.row, cell.col, &rect)) return nullptr;
    // Shifting the rectangle to 0,0 makes the cell draw at the bitmap's origin.
    rect.OffsetRect(-rect.left, -rect.top);
    if (pHotSpot) *pHotSpot = CPoint(rect.Width(), rect.Height());

    auto list = std::make_unique<CImageList>();
    if (!list->Create(rect.Width(), rect.Height(), ILC_MASK, 1, 1)) return nullptr;

    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height()))
        return nullptr;
    memDC.SelectObject(bitmap);
    if (CGridCellBase* focusCell = GetCell(cell.row, cell.col))
        focusCell->Draw(&memDC, cell.row, cell.col, rect, false);
    memDC.DeleteDC();
    // The default cell background colour becomes the mask colour, so those pixels show through.
    if (list->Add(&bitmap, m_cellDefault.GetBackClr()) < 0) return nullptr;
    return list;
}
