/*
 * Gives every control bar its shared behaviour: it registers with the frame it is created in and
 * leaves that frame and its dock bar when destroyed. A show or hide can wait in a pending flag
 * until the frame's next layout applies it. In a docked or floating bar, mouse presses are handed
 * to the dock context, which drags the bar or toggles its docking.
 */
#include "CControlBar.h"

#include "CDockBar.h"
#include "CDockContext.h"
#include "CFrameWnd.h"

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    // Leaves the dock bar and the frame while this class's handlers still run.
    if (m_hWnd) DestroyWindow();
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    // The length is ignored: the stretch and horizontal bits of mode pick one of the fixed sizes.
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::EnableDocking(DWORD dockStyle)
{
    // Only the alignment bits are kept. The dock context is made once, the first time any side is
    // allowed; passing 0 later leaves it in place.
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    if (m_dwDockStyle && !m_pDockContext) m_pDockContext = std::make_unique<CDockContext>(this);
}

bool CControlBar::IsFloating() const
{
    return m_pDockBar && m_pDockBar->m_bFloating;
}

bool CControlBar::IsVisible() const
{
    // A pending show or hide overrides the window's current WS_VISIBLE bit.
    return m_delayedShow ? *m_delayedShow : (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(bool show)
{
    m_delayedShow = show;
}

bool CControlBar::ApplyDelayedShow()
{
    if (!m_delayedShow) return false;
    const bool show = *m_delayedShow;
    // Cleared before showing, so afterwards the window's own style answers IsVisible.
    m_delayedShow.reset();
    // SW_SHOWNA shows the bar without activating it.
    ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    return true;
}

int CControlBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    // The frame a bar is made in stays its owner and dock site wherever it is moved later.
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) {
        SetOwner(frame);
        m_pDockSite = frame;
        frame->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
    // With both links cleared, a second OnDestroy removes nothing.
    m_pDockBar = nullptr;
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

void CControlBar::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_pDockContext && m_pDockBar) {
        // The dock context is given screen coordinates, which stay valid while the bar moves
        // during the drag.
        ClientToScreen(&point);
        m_pDockContext->StartDrag(point);
        return;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CControlBar::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_pDockContext && m_pDockBar) {
        m_pDockContext->ToggleDocking();
        return;
    }
    CWnd::OnLButtonDblClk(flags, point);
}
