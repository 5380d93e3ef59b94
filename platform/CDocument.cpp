#include "CDocument.h"

#include "CView.h"

#include <algorithm>

bool CDocument::OnNewDocument()
{
    m_strPathName.clear();
    m_modified = false;
    return true;
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
}

void CDocument::UpdateAllViews(CView* sender, long hint)
{
    // A copy: a view may attach or detach views while it refreshes.
    const auto views = m_views;
    for (CView* view : views)
        if (view != sender) view->OnUpdate(sender, hint);
}
