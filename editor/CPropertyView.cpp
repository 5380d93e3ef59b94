#include "CPropertyView.h"

namespace {

CObject* CreateCPropertyView()
{
    return new CPropertyView;
}

} // namespace

const CRuntimeClass* CPropertyView::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CPropertyView", CObject::GetThisClass(), &CreateCPropertyView };
    return &runtimeClass;
}

const CRuntimeClass* CPropertyView::GetRuntimeClass() const
{
    return GetThisClass();
}

CPropertyView::CPropertyView() = default;
CPropertyView::~CPropertyView() = default;

void CPropertyView::OnDraw(CDC*) { }

void CPropertyView::InitGrid() { }

void CPropertyView::FillRootProperties() { }
