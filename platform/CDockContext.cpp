#include "CDockContext.h"

#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "MouseDrag.h"
#include "WindowPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The mouse must move this far before a press becomes a drag.
constexpr int kDragThreshold = 4;
// The outline is thin where the bar would dock and thick where it would float.
constexpr int kDockingOutline = 2;
constexpr int kFloatingOutline = 4;

} // namespace

CDockContext::CDockContext(CControlBar* bar) : m_pBar(bar) { }

void CDockContext::RememberPlace()
{
    if (!m_pBar->m_pDockBar) return;
    CRect place;
    if (m_pBar->IsFloating()) {
        // The floating frame's corner, where FloatControlBar puts it: the bar sits inside its border.
        m_pBar->m_pDockBar->GetParent()->GetWindowRect(&place);
        m_ptMRUFloatPos = place.TopLeft();
        m_bHasFloatPos = true;
    } else {
        m_pBar->GetWindowRect(&place);
        // Kept in the dock bar's own terms, so the place holds wherever the frame moves meanwhile.
        m_pBar->m_pDockBar->ScreenToClient(&place);
        m_uMRUDockID = m_pBar->m_pDockBar->GetDlgCtrlID();
        m_rectMRUDockPos = place;
    }
}

void CDockContext::StartDrag(CPoint point)
{
    m_pDockSite = m_pBar->m_pDockSite;
    if (!m_pDockSite || !IsWindow(m_pBar)) return;
    // The drag holds the mouse from the first press, so the toolkit never reports the second
    // press of a double click as one: a press soon after a click at the same place is that.
    const bool secondClick = m_lastClickTick && GetTickCount() - *m_lastClickTick <= GetDoubleClickTime()
        && std::abs(point.x - m_lastClickPoint.x) <= kDragThreshold && std::abs(point.y - m_lastClickPoint.y) <= kDragThreshold;
    m_lastClickTick.reset();
    if (secondClick) return ToggleDocking();
    RememberPlace();
    CRect start;
    m_pBar->GetWindowRect(&start);
    const CPoint grab = point - start.TopLeft();
    const CSize horzSize = m_pBar->CalcFixedLayout(false, true);
    const CSize vertSize = m_pBar->CalcFixedLayout(false, false);
    // The bar turns about the cursor: the place held along its length stays under the cursor
    // whichever way the bar lies, so a bar grabbed far along still meets the edge it is dragged to.
    const bool lyingDown = start.Width() >= start.Height();
    const auto held = [&](bool horz) {
        const CPoint along = horz == lyingDown ? grab : CPoint(grab.y, grab.x);
        const CSize size = horz ? horzSize : vertSize;
        return CPoint(std::clamp(along.x, 0, std::max(size.cx - 1, 0)), std::clamp(along.y, 0, std::max(size.cy - 1, 0)));
    };
    const CPoint horzGrab = held(true);
    const CPoint vertGrab = held(false);

    bool moved = false;
    CRect outline;
    CDockBar* target = nullptr;
    const auto follow = [&](CPoint client) {
        CPoint screen = client;
        m_pBar->ClientToScreen(&screen);
        moved = moved || std::abs(screen.x - point.x) > kDragThreshold || std::abs(screen.y - point.y) > kDragThreshold;
        if (!moved) return;
        const CRect horz(screen - horzGrab, horzSize);
        const CRect vert(screen - vertGrab, vertSize);
        target = m_pDockSite->CanDock(horz, m_pBar->GetDockStyle() & CBRS_ORIENT_HORZ);
        if (!target) target = m_pDockSite->CanDock(vert, m_pBar->GetDockStyle() & CBRS_ORIENT_VERT);
        if (target) {
            outline = target->IsHorz() ? horz : vert;
        } else {
            // Floating, the outline is the whole small frame the bar will sit in.
            outline = CRect(screen - grab, m_pBar->IsFloating() ? start.Size() : horzSize);
            CMiniDockFrameWnd::CalcBorders(&outline);
        }
        m_dragOutline.Show(outline, target ? kDockingOutline : kFloatingOutline);
    };
    const bool released = RunMouseDrag(m_pBar, follow, follow);
    m_dragOutline.Hide();
    if (released && !moved) {
        m_lastClickTick = GetTickCount();
        m_lastClickPoint = point;
    }
    if (!released || !moved || !IsWindow(m_pBar) || !IsWindow(m_pDockSite)) return;
    if (target)
        m_pDockSite->DockControlBar(m_pBar, target, &outline);
    else
        m_pDockSite->FloatControlBar(m_pBar, outline.TopLeft());
    RememberPlace();
}

void CDockContext::ToggleDocking()
{
    m_lastClickTick.reset();
    m_pDockSite = m_pBar->m_pDockSite;
    if (!m_pDockSite) return;
    RememberPlace();
    if (m_pBar->IsFloating()) {
        // A bar that never docked takes the first side it may use.
        if (CDockBar* dockBar = m_uMRUDockID ? m_pDockSite->GetDockBar(m_uMRUDockID) : nullptr) {
            CRect place = m_rectMRUDockPos;
            dockBar->ClientToScreen(&place);
            m_pDockSite->ReDockControlBar(m_pBar, dockBar, &place);
        } else {
            m_pDockSite->DockControlBar(m_pBar);
        }
    } else {
        CPoint at = m_ptMRUFloatPos;
        if (!m_bHasFloatPos) {
            CRect place;
            m_pBar->GetWindowRect(&place);
            at = place.TopLeft() + CPoint(16, 16);
        }
        m_pDockSite->FloatControlBar(m_pBar, at);
    }
    RememberPlace();
}
