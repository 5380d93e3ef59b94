#include "CGridCellBase.h"

#include "CGridCtrl.h"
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
    SetFont(source.IsDefaultFont() ? nullptr : source.GetFont());
    SetMargin(source.GetMargin());
    return *this;
}

bool CGridCellBase::GetTextRect(CRect* /*pRect*/)
{
    // The text would move right past an image; the grid has no image list, so the rectangle stays.
    return true;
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
