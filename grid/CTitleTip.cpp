/*
 * A tip window that Show places over a cell, in screen coordinates, only when the padded text is
 * wider than the cell; it then captures the mouse. While the tip is shown, a move outside the
 * hover rectangle hides it and passes the move to the window beneath. Clicks and keys hide it and
 * are reposted to the window beneath or to the parent. OnPaint draws whatever text, font and
 * colours the last successful Show stored.
 */
#include "CTitleTip.h"

#include "CClientDC.h"
#include "CGridCellBase.h"
#include "CPaintDC.h"
#include "SysColors.h"
#include "WindowPlacement.h"

CTitleTip::CTitleTip()
    : m_dwDblClickMsecs(GetDoubleClickTime())
    , m_crText(GetSysColor(COLOR_INFOTEXT))
    , m_crBack(GetSysColor(COLOR_INFOBK))
{
}

CTitleTip::~CTitleTip()
{
    DestroyWindow();
}

bool CTitleTip::Create(CWnd* pParentWnd)
{
    // Creating again is a no-op that reports success.
    if (m_bCreated) return true;
    m_pParentWnd = pParentWnd;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ZTitleTip", QString(), WS_BORDER | WS_POPUP, CRect(),
        nullptr, 0);
    return m_bCreated;
}

bool CTitleTip::DestroyWindow()
{
    m_bCreated = false;
    return CWnd::DestroyWindow();
}

void CTitleTip::Show(CRect rectTitle, const QString& text, int xoffset, const CRect* lpHoverRect,
    const LOGFONTW* lpLogFont, COLORREF crTextClr, COLORREF crBackClr)
{
    // Created on first use with the remembered parent.
    if (!::IsWindow(this) && !Create(m_pParentWnd)) return;
    // A tip that is already showing is neither moved nor redrawn.
    if (!m_pParentWnd || rectTitle.IsRectEmpty() || IsWindowVisible()) return;

    // The hover rectangle is kept on the screen: the tip moves before the mouse is followed.
    m_rectHover = lpHoverRect ? *lpHoverRect : rectTitle;
    // One pixel larger, because PtInRect excludes the right and bottom edges.
    m_rectHover.right++;
    m_rectHover.bottom++;
    m_pParentWnd->ClientToScreen(&m_rectHover);
    // When no window of this thread has focus, no tip is shown.
    if (!GetFocus()) return;

    m_rectTitle.SetRect(-1 - xoffset, -1, rectTitle.Width() - xoffset, rectTitle.Height() + 1);
    m_pParentWnd->ClientToScreen(&rectTitle);

    CFont font;
    if (lpLogFont) {
        font.CreateFontIndirectW(lpLogFont);
    } else if (const auto* parentFont = reinterpret_cast<const CFont*>(m_pParentWnd->SendMessage(WM_GETFONT))) {
        font = *parentFont;
    }
    // One blank on each side, drawn in the tip as well as measured here.
    const QString shown = " " + text + " ";
    CClientDC dc(this);
    dc.SelectObject(font);
    const int width = dc.GetTextExtent(shown).cx;

    CRect display = rectTitle;
    display.left += xoffset;
    display.right = display.left + width + xoffset;
    // Only a text that does not fit into its cell gets a tip.
    if (display.right <= rectTitle.right - xoffset) return;

    m_strText = shown;
    m_font = font;
    // CLR_DEFAULT keeps the colour already stored, which may come from an earlier Show.
    if (crTextClr != CLR_DEFAULT) m_crText = crTextClr;
    if (crBackClr != CLR_DEFAULT) m_crBack = crBackClr;
    SetWindowPos(CWnd::wndTop, display.left, display.top, display.Width(), display.Height(),
        SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate();
    // Capture sends every mouse move here, so OnMouseMove can hide the tip once the mouse leaves
    // the hover rectangle.
    SetCapture();
}

void CTitleTip::Hide()
{
    if (!::IsWindow(this)) return;
    if (GetCapture() == this) ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CTitleTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, m_crBack);
    dc.SelectObject(m_font);
    dc.SetTextColor(m_crText);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOutW(0, 0, m_strText);
}

CWnd* CTitleTip::WindowBeneath(CPoint screenPoint)
{
    CWnd* wnd = WindowFromPoint(screenPoint);
    return wnd == this ? m_pParentWnd : wnd;
}

void CTitleTip::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    ClientToScreen(&point);
    if (m_rectHover.PtInRect(point)) return;
    Hide();
    CWnd* beneath = WindowBeneath(point);
    if (!::IsWindow(beneath)) return;
    // The hit test decides whether the window gets a client or a non-client mouse message.
    const auto hitTest = static_cast<UINT>(beneath->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
    if (hitTest == HTCLIENT) {
        beneath->ScreenToClient(&point);
        // Client messages take client coordinates; the non-client message below keeps screen
        // coordinates.
        beneath->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    } else {
        beneath->PostMessage(WM_NCMOUSEMOVE, hitTest, MAKELPARAM(point.x, point.y));
    }
}

bool CTitleTip::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        UINT message = pMsg->message;
        if (message == WM_LBUTTONDOWN) {
            const DWORD now = GetTickCount();
            // Unsigned subtraction still works when the tick count wraps. With a 500 ms limit,
            // presses at 1000 and 1300 ms become a double-click.
            if (now - m_dwLastLButtonDown <= m_dwDblClickMsecs) message = WM_LBUTTONDBLCLK;
            m_dwLastLButtonDown = now;
        }
        // The press is in the tip's client coordinates and is turned into a screen point before
        // finding the window beneath.
        CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
        ClientToScreen(&point);
        Hide();
        CWnd* beneath = WindowBeneath(point);
        if (!::IsWindow(beneath)) return CWnd::PreTranslateMessage(pMsg);
        const auto hitTest = static_cast<UINT>(beneath->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
        if (hitTest == HTCLIENT) {
            beneath->ScreenToClient(&point);
            beneath->PostMessage(message, pMsg->wParam, MAKELPARAM(point.x, point.y));
        } else {
            // Picks the non-client press matching the button; a left press that became a
            // double-click is sent as a plain non-client left press.
            const UINT nonClient = message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                : message == WM_MBUTTONDOWN                  ? WM_NCMBUTTONDOWN
                                                             : WM_NCLBUTTONDOWN;
            beneath->PostMessage(nonClient, hitTest, MAKELPARAM(point.x, point.y));
        }
        return true;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        // Keys go to the parent, since the tip is shown without being activated.
        if (::IsWindow(m_pParentWnd)) m_pParentWnd->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return true;
    default:
        // Any other message while no window of this thread has focus hides the tip and is
        // consumed.
        if (!GetFocus()) {
            Hide();
            return true;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }
}
