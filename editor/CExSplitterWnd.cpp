/*
 * Swaps the view in one splitter pane for a new view of another class on the same document. The
 * old view is destroyed before the new one is created in its pane, and the new one is then laid
 * out, initialised and painted.
 */
#include "CExSplitterWnd.h"

#include "CFrameWnd.h"
#include "CView.h"

CExSplitterWnd::CExSplitterWnd() = default;

CExSplitterWnd::~CExSplitterWnd() = default;

bool CExSplitterWnd::ReplaceView(int row, int column, const CRuntimeClass* viewClass, CSize size)
{
    auto* old = dynamic_cast<CView*>(GetPane(row, column));
    if (!old || !viewClass) return false;
    // The document belongs to its template, so it outlives the view that goes.
    CCreateContext context;
    context.m_pCurrentDoc = old->GetDocument();
    old->DestroyWindow();
    if (!CreateView(row, column, viewClass, size, &context)) return false;
    RecalcLayout();
    auto* view = dynamic_cast<CView*>(GetPane(row, column));
    if (!view) return false;
    view->OnInitialUpdate();
    // The paint message is sent at once, and Invalidate queues one more paint.
    view->SendMessage(WM_PAINT);
    view->Invalidate();
    return true;
}
