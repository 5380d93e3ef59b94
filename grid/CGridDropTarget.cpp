/*
 * Passes OLE drag-and-drop events on to the grid control the target was registered for, but only
 * when the event's window is that grid; any other window gets DROPEFFECT_NONE or false. A
 * program-wide flag lets only one registration run at a time. Register must succeed before events
 * arrive, and Revoke clears the flag so Register can be called again.
 */
#include "CGridDropTarget.h"

#include "CGridCtrl.h"

namespace {
// One registration at a time in the whole program.
bool g_registering = false;
}

bool CGridDropTarget::Register(CGridCtrl* pGridCtrl)
{
    if (m_bRegistered || g_registering || !pGridCtrl || !::IsWindow(pGridCtrl)) return false;
    g_registering = true;
    m_pGridCtrl = pGridCtrl;
    m_bRegistered = COleDropTarget::Register(pGridCtrl);
    g_registering = false;
    return m_bRegistered;
}

void CGridDropTarget::Revoke()
{
    // Cleared before revoking, so a later Register call is not refused as a duplicate.
    m_bRegistered = false;
    COleDropTarget::Revoke();
}

bool CGridDropTarget::IsGridWindow(const CWnd* pWnd) const
{
    return m_pGridCtrl && pWnd == m_pGridCtrl;
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGridWindow(pWnd) ? m_pGridCtrl->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGridWindow(pWnd) ? m_pGridCtrl->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (IsGridWindow(pWnd)) m_pGridCtrl->OnDragLeave();
}

bool CGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return IsGridWindow(pWnd) && m_pGridCtrl->OnDrop(pDataObject, dropEffect, point);
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint /*point*/)
{
    // Never scrolling, so the drag-over handling always runs.
    if (!IsGridWindow(pWnd)) return DROPEFFECT_NONE;
    // Ctrl held while dragging means copy; otherwise the drag is a move.
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
