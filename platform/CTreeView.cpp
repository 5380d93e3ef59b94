/*
 * Puts a CTreeCtrl in the view's client area and reports each key to the owner as TVN_KEYDOWN
 * before the default view handling.
 */
#include "CTreeView.h"

CTreeView::CTreeView() : m_tree(*this) { }

CTreeView::~CTreeView() = default;

WndClientHost* CTreeView::CreateClient(QWidget* parent)
{
    return CTreeCtrl::CreateTreeClient(parent);
}

void CTreeView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NMTVKEYDOWN notify;
    notify.wVKey = static_cast<WORD>(nChar);
    SendNotifyToOwner(TVN_KEYDOWN, &notify.hdr);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
