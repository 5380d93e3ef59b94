/*
 * Builds and runs the floating frame a bar sits in when it is not docked. Create makes a frameless
 * tool window holding one dock bar, and RecalcLayout sizes the window to that dock bar plus a
 * fixed border and caption, taking the title from the first visible bar. The non-client handlers
 * share one geometry: OnNcCalcSize takes the border and caption off the client area, OnNcHitTest
 * sorts points against CaptionRect and CloseButtonRect, and OnNcPaint draws those same rectangles.
 * m_closePushed ties the press, the painting and the release of the close box together, and
 * presses on the caption are handed to the caption bar's dock context.
 */
#include "CMiniDockFrameWnd.h"

#include "CDockContext.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "CWindowDC.h"
#include "GdiConstants.h"
#include "MarlettGlyphs.h"
#include "MessageFont.h"
#include "SysColors.h"
#include "WndBridge.h"

bool CMiniDockFrameWnd::Create(CFrameWnd* dockSite, CPoint point, DWORD barStyle)
{
    // The dock site is kept because OnClose later hides the bars through it.
    m_pDockSite = dockSite;
    // The window starts with no size at the point; RecalcLayout gives it its size once bars sit in
    // the dock bar.
    if (!CreateEx(WS_EX_TOOLWINDOW, QStringLiteral("MiniDockFrame"), QString(), WS_POPUP | WS_SYSMENU,
            CRect(point, CSize(0, 0)), dockSite, 0))
        return false;
    // A window manager's frame would keep the double click on its title for itself, and would
    // offer to resize and maximise the window: the frame here is all our own. The window stays
    // above the frame it belongs to, and a click on its buttons leaves the keys where they were.
    FrameWidget()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // A style with no alignment bits falls back to CBRS_ALIGN_TOP; otherwise only the alignment
    // bits of the style are passed on.
    return m_wndDockBar.Create(this, (barStyle & CBRS_ALIGN_ANY) ? (barStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP,
        AFX_IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::CalcBorders(CRect* rect)
{
    // Worked example: a client of 100 by 40 at (0,0) becomes (-3,-3,103,43) here and
    // (-3,-19,103,43) after the caption, a frame 106 wide and 62 high.
    rect->InflateRect(kBorder, kBorder);
    rect->top -= kCaptionHeight;
}

void CMiniDockFrameWnd::RecalcLayout()
{
    // Before Create has made the window there is nothing to lay out.
    if (!m_hWnd) return;
    const CControlBar* captionBar = CaptionBar();
    // With no visible bar the frame hides rather than shrinking to an empty caption.
    if (!captionBar) {
        ShowWindow(SW_HIDE);
        return;
    }
    // The title is copied on every layout so that OnNcPaint draws the caption bar's current text.
    SetWindowText(captionBar->GetWindowText());
    // The dock bar's fixed size in its own orientation is the client size.
    const CSize size = m_wndDockBar.CalcFixedLayout(false, m_wndDockBar.IsHorz());
    CRect frame(CPoint(0, 0), size);
    CalcBorders(&frame);
    CRect place;
    GetWindowRect(&place);
    // Only the size comes from the bars; the frame keeps its current top-left corner on screen, so
    // a relayout does not move it.
    frame = CRect(place.TopLeft(), frame.Size());
    // Only the bars size the frame.
    FrameWidget()->setFixedSize(frame.Width(), frame.Height());
    MoveWindow(frame);
    // The dock bar sits at the client origin, since the border and caption lie outside the client
    // area by OnNcCalcSize.
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy);
    RedrawFrame();
    // SW_SHOWNA shows the frame without activating it, in keeping with a window that takes no
    // focus.
    ShowWindow(SW_SHOWNA);
}

CControlBar* CMiniDockFrameWnd::CaptionBar() const
{
    // The caption stands for the first bar of the first visible row.
    const std::vector<std::vector<CControlBar*>> rows = m_wndDockBar.VisibleRows();
    return rows.empty() ? nullptr : rows.front().front();
}

void CMiniDockFrameWnd::RedrawFrame()
{
    if (m_hWnd) FrameWidget()->update();
}

void CMiniDockFrameWnd::OnClose()
{
    // The base close is not called, so the window is not destroyed; each visible bar is hidden
    // through the dock site instead.
    for (const auto& row : m_wndDockBar.VisibleRows())
        for (CControlBar* bar : row) m_pDockSite->ShowControlBar(bar, false);
}

void CMiniDockFrameWnd::OnNcCalcSize(bool, NCCALCSIZE_PARAMS* params)
{
    CRect& r = params->rgrc[0];
    // rgrc[0] comes in as the window rectangle and leaves as the client one: a window
    // (100,100,206,162) gives a client (103,119,203,159), 100 by 40.
    r = CRect(r.left + kBorder, r.top + kBorder + kCaptionHeight, r.right - kBorder, r.bottom - kBorder);
}

CRect CMiniDockFrameWnd::CaptionRect() const
{
    CRect window;
    GetWindowRect(&window);
    // Window coordinates: the origin is the window's own top-left corner, not the screen.
    return CRect(kBorder, kBorder, window.Width() - kBorder, kBorder + kCaptionHeight);
}

CRect CMiniDockFrameWnd::CloseButtonRect() const
{
    const CRect caption = CaptionRect();
    // Example: a window 106 wide gives a caption (3,3,103,19); the box top is 3+(16-12)/2=5 and
    // its right is 101, so the box is (89,5,101,17).
    const int top = caption.top + (kCaptionHeight - kCloseButtonSize) / 2;
    const int right = caption.right - 2;
    return CRect(right - kCloseButtonSize, top, right, top + kCloseButtonSize);
}

LRESULT CMiniDockFrameWnd::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    // A point in screen coordinates outside the window hits nothing; inside, it is made relative
    // to the window before the tests.
    if (!window.PtInRect(point)) return HTNOWHERE;
    const CPoint inWindow = point - window.TopLeft();
    // The close box is tested first because it lies inside the caption.
    if (CloseButtonRect().PtInRect(inWindow)) return HTCLOSE;
    if (CaptionRect().PtInRect(inWindow)) return HTCAPTION;
    const CRect client(kBorder, kBorder + kCaptionHeight, window.Width() - kBorder, window.Height() - kBorder);
    // What is left is the border strip, answered as HTBORDER and not as a sizing code, so the
    // frame offers no resize edges.
    return client.PtInRect(inWindow) ? HTCLIENT : HTBORDER;
}

void CMiniDockFrameWnd::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect frame(0, 0, window.Width(), window.Height());
    // The face fill and raised edge cover the whole window; whatever the caption and box do not
    // paint over shows as border.
    dc.FillSolidRect(frame, GetSysColor(COLOR_3DFACE));
    dc.DrawEdge(&frame, BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);

    const CRect caption = CaptionRect();
    dc.FillSolidRect(caption, GetSysColor(COLOR_ACTIVECAPTION));
    LOGFONTW captionFont = GetMessageFont();
    captionFont.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirectW(&captionFont);
    // The old font, mode and colour are kept so that the device context is left as it was found.
    const CFont oldFont = dc.SelectObject(font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc.SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    const CRect button = CloseButtonRect();
    // The title runs from 2 pixels inside the caption to 2 pixels short of the box, and
    // DT_END_ELLIPSIS shortens a long title instead of letting it run under the box.
    CRect text(caption.left + 2, caption.top, button.left - 2, caption.bottom);
    dc.DrawText(GetWindowText(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

    dc.FillSolidRect(button, GetSysColor(COLOR_3DFACE));
    CRect edge = button;
    // m_closePushed switches the box between sunken and raised edges.
    dc.DrawEdge(&edge, m_closePushed ? BDR_SUNKENOUTER | BDR_SUNKENINNER : BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);
    LOGFONTW glyphFont;
    // A negative height asks for the character height: a 12-pixel box gives an 8-pixel glyph, 2
    // pixels clear on each side.
    glyphFont.lfHeight = -(kCloseButtonSize - 4);
    glyphFont.SetFaceName(MarlettStandInFace());
    CFont glyph;
    glyph.CreateFontIndirectW(&glyphFont);
    dc.SelectObject(glyph);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect cross = button;
    // When pushed, the glyph moves one pixel down and right together with the sunken edge.
    if (m_closePushed) cross.OffsetRect(1, 1);
    dc.DrawText(MarlettSymbols(QStringLiteral("r")), &cross, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    // A press on the close box only marks it pushed; closing waits for the release.
    if (hitTest == HTCLOSE) {
        m_closePushed = true;
        RedrawFrame();
        return;
    }
    CControlBar* bar = CaptionBar();
    // A press on the caption starts the caption bar's own drag, provided the bar has a dock
    // context.
    if (hitTest == HTCAPTION && bar && bar->m_pDockContext) bar->m_pDockContext->StartDrag(point);
}

void CMiniDockFrameWnd::OnNcLButtonUp(UINT hitTest, CPoint)
{
    // Closing needs the press to have started on the box and the release to land on it; a press
    // that slid off and back still counts.
    const bool close = m_closePushed && hitTest == HTCLOSE;
    // The box is let up and redrawn on every release, including one away from the box.
    m_closePushed = false;
    RedrawFrame();
    // Closing goes through WM_CLOSE, so OnClose hides the bars.
    if (close) SendMessage(WM_CLOSE);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT hitTest, CPoint point)
{
    CControlBar* bar = CaptionBar();
    // Anything else, including a double click on a caption whose bar has no dock context, counts
    // as a press, so a double click on the close box pushes it.
    if (hitTest == HTCAPTION && bar && bar->m_pDockContext)
        bar->m_pDockContext->ToggleDocking();
    else
        OnNcLButtonDown(hitTest, point);
}
