/*
 * Lays out the frame and moves bars between dock bars and floating frames. RecalcLayout carves the
 * client area in child-window order, giving each visible bar its edge and the pane what remains;
 * it then destroys floating frames left empty and lays out the rest. Each dock and float call sets
 * the bar's dock site, changes which dock bar holds it, adjusts the places the dock bars remember,
 * and lays out again. A delayed layout is a posted WM_RECALCPARENT, guarded by m_recalcPending,
 * which any full layout clears.
 */
#include "CFrameWnd.h"

#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The framework's own message for a layout put off until the current message is done.
constexpr UINT WM_RECALCPARENT = 0x0368;

// The dock bars a frame makes, in the order they are made and laid out.
struct DockSide
{
    DWORD align;
    UINT id;
};
// DockControlBar with id 0 picks the first side in this list that the bar allows, so a bar allowed
// on every side docks at the top.
constexpr DockSide kDockSides[] = {
    { CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP },
    { CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM },
    { CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT },
    { CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT },
};

} // namespace

void CFrameWnd::RecalcLayout(bool)
{
    // Moving the pane resizes the views, which may ask for a layout again.
    if (!m_hWnd || m_inRecalcLayout) return;
    const QScopedValueRollback<bool> guard(m_inRecalcLayout, true);
    m_recalcPending = false;
    // Delayed shows and hides take effect before measuring, so hidden bars take no room.
    for (CControlBar* bar : m_listControlBars) bar->ApplyDelayedShow();

    CRect free;
    GetClientRect(&free);
    // Earlier children take the outer edge. In an 800x600 client with a 30-high top toolbar first,
    // the next top bar starts at y=30, and the pane gets the rest.
    for (CWnd* child : GetChildWindows()) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar || !(bar->GetStyle() & WS_VISIBLE)) continue;
        const DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
        // A dock bar is given the remaining rectangle before it is measured, so its size can
        // depend on the space still free.
        if (auto* dockBar = dynamic_cast<CDockBar*>(bar)) dockBar->m_rectLayout = free;
        // Bars aligned left or right are measured vertically for their width; all others are
        // measured horizontally for their height.
        const CSize size = bar->CalcFixedLayout(true, !(align & CBRS_ORIENT_VERT));
        if (align & CBRS_ALIGN_BOTTOM) {
            free.bottom -= size.cy;
            bar->MoveWindow(free.left, free.bottom, free.Width(), size.cy);
        } else if (align & CBRS_ALIGN_LEFT) {
            bar->MoveWindow(free.left, free.top, size.cx, free.Height());
            free.left += size.cx;
        } else if (align & CBRS_ALIGN_RIGHT) {
            free.right -= size.cx;
            bar->MoveWindow(free.right, free.top, size.cx, free.Height());
        } else {
            bar->MoveWindow(free.left, free.top, free.Width(), size.cy);
            free.top += size.cy;
        }
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(free.left, free.top, std::max(0, free.Width()), std::max(0, free.Height()));
    DestroyEmptyFloatingFrames();
    for (const auto& floating : m_floatingFrames) floating->RecalcLayout();
}

void CFrameWnd::DelayRecalcLayout()
{
    // Many requests made before the message arrives post only one message.
    if (m_recalcPending || !m_hWnd) return;
    m_recalcPending = true;
    PostMessage(WM_RECALCPARENT);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_RECALCPARENT) return CWnd::WindowProc(message, wParam, lParam);
    // A full RecalcLayout in between clears the flag, and the posted message then does nothing.
    if (m_recalcPending) RecalcLayout();
    return 0;
}

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    // Null and repeated bars are ignored, so each bar is in the list once.
    if (bar && std::find(m_listControlBars.begin(), m_listControlBars.end(), bar) == m_listControlBars.end())
        m_listControlBars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    std::erase(m_listControlBars, bar);
    ForgetDockedPlace(bar);
}

void CFrameWnd::ForgetDockedPlace(const CControlBar* bar)
{
    for (const auto& dockBar : m_dockBars) dockBar->RemovePlaceHolder(bar);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    const auto found = std::find_if(m_listControlBars.begin(), m_listControlBars.end(),
        [id](CControlBar* bar) { return bar->GetDlgCtrlID() == id && !bar->IsDockBar(); });
    return found == m_listControlBars.end() ? nullptr : *found;
}

void CFrameWnd::UpdateControlBars()
{
    if (!m_hWnd) return;
    // This loop runs over a copy, since an update handler may add or remove bars.
    for (CControlBar* bar : std::vector<CControlBar*>(m_listControlBars)) bar->OnUpdateCmdUI(this, true);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show, bool delay)
{
    if (!IsWindow(bar)) return;
    if (delay) {
        bar->DelayShow(show);
        DelayRecalcLayout();
        return;
    }
    // SW_SHOWNA shows the bar without activating it.
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::EnableDocking(DWORD dockStyle)
{
    for (const DockSide& side : kDockSides) {
        // Sides not asked for, and sides that already have a dock bar, are skipped, so a second
        // call adds only new sides. A dock bar that fails to create is dropped.
        if (!(dockStyle & side.align) || GetDockBar(side.id)) continue;
        auto dockBar = std::make_unique<CDockBar>();
        if (!dockBar->Create(this, side.align, side.id)) continue;
        m_dockBars.push_back(std::move(dockBar));
    }
    RecalcLayout();
}

CDockBar* CFrameWnd::GetDockBar(UINT id) const
{
    for (const auto& dockBar : m_dockBars)
        if (dockBar->GetDlgCtrlID() == id) return dockBar.get();
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const CRect* rect)
{
    CDockBar* target = dockBarId ? GetDockBar(dockBarId) : nullptr;
    // This search runs only for id 0. A nonzero id that names no dock bar leaves the target null,
    // and nothing is docked.
    for (size_t i = 0; !target && !dockBarId && i < m_dockBars.size(); ++i)
        if (bar && (bar->GetDockStyle() & m_dockBars[i]->GetBarStyle() & CBRS_ALIGN_ANY)) target = m_dockBars[i].get();
    DockControlBar(bar, target, rect);
}

void CFrameWnd::DockControlBar(CControlBar* bar, CDockBar* dockBar, const CRect* rect)
{
    if (!IsWindow(bar) || !dockBar) return;
    bar->m_pDockSite = this;
    // Docked somewhere new, the bar has no other place to come back to.
    ForgetDockedPlace(bar);
    dockBar->DockControlBar(bar, rect);
    RecalcLayout();
}

void CFrameWnd::ReDockControlBar(CControlBar* bar, CDockBar* dockBar, const CRect* rect)
{
    if (!IsWindow(bar) || !dockBar) return;
    bar->m_pDockSite = this;
    // The remembered place is used before ForgetDockedPlace removes it; reversed, the re-dock
    // would find no place to return to.
    dockBar->ReDockControlBar(bar, rect);
    ForgetDockedPlace(bar);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style)
{
    if (!IsWindow(bar)) return;
    // A bar that already floats keeps its frame, which is only moved to the point at its current
    // size.
    if (bar->IsFloating()) {
        CWnd* floating = bar->m_pDockBar->GetParent();
        CRect place;
        floating->GetWindowRect(&place);
        floating->MoveWindow(point.x, point.y, place.Width(), place.Height());
        return;
    }
    auto floating = std::make_unique<CMiniDockFrameWnd>();
    if (!floating->Create(this, point, style)) return;
    bar->m_pDockSite = this;
    // The frame is kept only after it is created and holds the bar; if Create fails, the bar stays
    // where it was.
    floating->m_wndDockBar.DockControlBar(bar);
    floating->RecalcLayout();
    m_floatingFrames.push_back(std::move(floating));
    RecalcLayout();
}

CDockBar* CFrameWnd::CanDock(const CRect& rect, DWORD dockStyle) const
{
    for (const auto& dockBar : m_dockBars) {
        if (!(dockStyle & dockBar->GetBarStyle() & CBRS_ALIGN_ANY)) continue;
        CRect area;
        dockBar->GetWindowRect(&area);
        // An empty dock bar still takes what touches its edge of the frame.
        if (area.Width() == 0) ++area.right;
        if (area.Height() == 0) ++area.bottom;
        CRect meet;
        // The first matching dock bar in creation order wins, so a rectangle over a corner goes to
        // top or bottom before left or right.
        if (meet.IntersectRect(area, rect)) return dockBar.get();
    }
    return nullptr;
}

void CFrameWnd::DestroyEmptyFloatingFrames()
{
    // This runs on every layout, so a floating frame emptied by docking its last bar is destroyed
    // at the next RecalcLayout.
    std::erase_if(m_floatingFrames, [](const std::unique_ptr<CMiniDockFrameWnd>& floating) {
        if (floating->m_wndDockBar.GetDockedCount() > 0) return false;
        floating->DestroyWindow();
        return true;
    });
}
