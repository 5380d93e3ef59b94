/*
 * Shared behaviour of all cells: finding the default cell for the cell's area, copying one cell
 * into another through the virtual accessors, reserving room for the image in front of the text,
 * and passing notifications up through the grid. Each of these goes through GetGrid, so a cell not
 * yet given a grid gets null, zero or an unchanged rectangle.
 */
#include "CGridCellBase.h"

#include "CGridCtrl.h"
#include "CImageList.h"
#include "Cursors.h"

CGridCellBase::CGridCellBase()
{
    CGridCellBase::Reset();
}

const CRuntimeClass* CGridCellBase::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellBase", CObject::GetThisClass(), nullptr };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellBase::GetRuntimeClass() const
{
    return GetThisClass();
}

CGridCellBase* CGridCellBase::GetDefaultCell() const
{
    CGridCtrl* grid = GetGrid();
    if (!grid) return nullptr;
    // The fixed-row and fixed-column bits of the stored state pick which default cell applies.
    return grid->GetDefaultCell(IsFixedRow(), IsFixedCol());
}

CGridCellBase& CGridCellBase::operator=(const CGridCellBase& source)
{
    if (this == &source) return *this;
    SetText(source.GetText());
    SetImage(source.GetImage());
    SetData(source.GetData());
    SetState(source.GetState());
    SetFormat(source.GetFormat());
    SetTextClr(source.GetTextClr());
    SetBackClr(source.GetBackClr());
    // Copied through the virtual getters, so format and margin arrive resolved against the
    // source's default cell; a font is copied only when the source owns one.
    SetFont(source.IsDefaultFont() ? nullptr : source.GetFont());
    SetMargin(source.GetMargin());
    return *this;
}

bool CGridCellBase::GetTextRect(CRect* pRect)
{
    CSize image;
    // Text starts one pixel and a margin past the image: with an image 16 wide and margin 3, left
    // 0 becomes 20. It answers true in every case.
    if (pRect && CellImage(&image)) pRect->left += image.cx + 1 + static_cast<int>(GetMargin());
    return true;
}

const CImageList* CGridCellBase::CellImage(CSize* pSize) const
{
    const CGridCtrl* grid = GetGrid();
    const CImageList* list = grid ? grid->GetImageList() : nullptr;
    IMAGEINFO info;
    // pSize is written only when there is a list, a non-negative image index and image info for
    // it.
    if (GetImage() < 0 || !list || !list->GetImageInfo(GetImage(), &info)) return nullptr;
    *pSize = info.rcImage.Size();
    return list;
}

LRESULT CGridCellBase::SendMessageToParent(int nRow, int nCol, int nMessage) const
{
    CGridCtrl* grid = GetGrid();
    return grid ? grid->SendMessageToParent(nRow, nCol, nMessage) : 0;
}

void CGridCellBase::Widen(CRect& rect)
{
    rect.right++;
    rect.bottom++;
}

void CGridCellBase::Narrow(CRect& rect)
{
    rect.right--;
    rect.bottom--;
}

bool CGridCellBase::OnSetCursor()
{
    SetCursor(LoadStandardCursor(IDC_ARROW));
    return true;
}
