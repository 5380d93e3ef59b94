/*
 * Keeps the document's title, path, modified flag and its list of views; opening only checks that
 * the file can be read, and both a title change and UpdateAllViews reach the main window when it
 * is a CFrameWnd.
 */
#include "CDocument.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "FileSystem.h"
#include "Prompts.h"

#include <QFileInfo>

#include <algorithm>

CDocument::~CDocument()
{
    // This loop walks a copy, because clearing a view's document may change m_views while the loop
    // runs.
    const auto views = m_views;
    for (CView* view : views)
        view->SetDocument(nullptr);
}

bool CDocument::OnOpenDocument(const QString& path)
{
    if (const auto error = FileSystem::ReadError(path)) {
        AfxMessageBox(QStringLiteral("Cannot open \"%1\": %2.").arg(path, *error), MB_OK | MB_ICONERROR);
        return false;
    }
    // Only a successful read clears the flag and sets the title; the path name is left as it was.
    m_modified = false;
    SetTitle(QFileInfo(path).fileName());
    return true;
}

void CDocument::SetTitle(const QString& title)
{
    if (title == m_strTitle) return;
    m_strTitle = title;
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->OnUpdateFrameTitle();
}

bool CDocument::OnNewDocument()
{
    m_strPathName.clear();
    m_modified = false;
    return true;
}

void CDocument::AddView(CView* view)
{
    // A view added twice keeps one entry, so it gets one OnUpdate per UpdateAllViews.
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
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->UpdateControlBars();
}
