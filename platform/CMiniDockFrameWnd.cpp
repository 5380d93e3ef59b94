#include "CMiniDockFrameWnd.h"

#include "CFrameWnd.h"

bool CMiniDockFrameWnd::Create(CFrameWnd* dockSite, CPoint point, DWORD barStyle)
{
    m_pDockSite = dockSite;
    if (!CreateEx(WS_EX_TOOLWINDOW, QStringLiteral("MiniDockFrame"), QString(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
            CRect(point, CSize(0, 0)), dockSite, 0))
        return false;
    return m_wndDockBar.Create(this, (barStyle & CBRS_ALIGN_ANY) ? (barStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP,
        AFX_IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::RecalcLayout()
{
    if (!m_hWnd) return;
    const std::vector<std::vector<CControlBar*>> rows = m_wndDockBar.VisibleRows();
    if (rows.empty()) {
        ShowWindow(SW_HIDE);
        return;
    }
    SetWindowText(rows.front().front()->GetWindowText());
    const CSize size = m_wndDockBar.CalcFixedLayout(false, m_wndDockBar.IsHorz());
    CRect place;
    GetWindowRect(&place);
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy);
    MoveWindow(place.left, place.top, size.cx, size.cy);
    ShowWindow(SW_SHOWNA);
}

void CMiniDockFrameWnd::OnClose()
{
    for (const auto& row : m_wndDockBar.VisibleRows())
        for (CControlBar* bar : row) m_pDockSite->ShowControlBar(bar, false);
}
