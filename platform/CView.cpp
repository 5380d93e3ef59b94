#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"

CView::~CView()
{
    SetDocument(nullptr);
}

void CView::SetDocument(CDocument* document)
{
    if (m_pDocument == document) return;
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument) m_pDocument->AddView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, long)
{
    Invalidate();
}

bool CView::OnCmdMsg(UINT id)
{
    return CWnd::OnCmdMsg(id) || (m_pDocument && m_pDocument->OnCmdMsg(id));
}

bool CView::OnUpdateCmdMsg(CCmdUI& ui)
{
    return CWnd::OnUpdateCmdMsg(ui) || (m_pDocument && m_pDocument->OnUpdateCmdMsg(ui));
}

bool CView::IsCommandHandled(UINT id)
{
    return CWnd::IsCommandHandled(id) || (m_pDocument && m_pDocument->IsCommandHandled(id));
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this, false);
}

void CView::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, false);
    CWnd::OnDestroy();
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on a view makes it the frame's active view, which takes the focus.
    if (message == WM_MOUSEACTIVATE) {
        if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() != this) frame->SetActiveView(this);
        return MA_ACTIVATE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
