#include "CPropertyView.h"

IMPLEMENT_DYNCREATE(CPropertyView, CView)

CPropertyView::CPropertyView() = default;
CPropertyView::~CPropertyView() = default;

void CPropertyView::OnDraw(CDC*) { }

void CPropertyView::InitGrid() { }

void CPropertyView::FillRootProperties() { }
