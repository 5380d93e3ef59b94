/*
 * Keeps a view's scroll bars in step with the size of its content and of the window.
 * SetScrollSizes and OnSize recompute each bar's range and page. Bar messages and the wheel become
 * a new position through Scroll. ScrollToPosition moves the bars and repaints only when the
 * position really changed.
 */
#include "CScrollView.h"

// The map mode is ignored and negative totals count as 0; m_page is stored, but UpdateBars takes
// the page from the client size.
void CScrollView::SetScrollSizes(int, CSize total, CSize page, CSize line)
{
    m_total = CSize(std::max(total.cx, 0), std::max(total.cy, 0));
    m_page = page;
    m_line = line;
    UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const
{
    return { GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT) };
}

void CScrollView::ScrollToPosition(CPoint position)
{
    const CPoint old = GetScrollPosition();
    SetScrollPos(SB_HORZ, position.x);
    SetScrollPos(SB_VERT, position.y);
    const CPoint now = GetScrollPosition();
    // Reading the position back after setting it compares what the bars actually hold, so a
    // request that leaves them unmoved causes no repaint.
    if (now != old) ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::ScrollWindow(int, int)
{
    // The offsets are ignored and the whole window is repainted.
    Invalidate();
}

void CScrollView::UpdateBars()
{
    // Before the window exists there are no bars to set; OnSize calls this again on each resize.
    if (!m_hWnd) return;
    // Two passes: showing one bar narrows the window, which may call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        CRect client;
        GetClientRect(&client);
        // sizes and totals are indexed by bar, which relies on SB_HORZ being 0 and SB_VERT 1.
        const int sizes[2] = { client.Width(), client.Height() };
        const int totals[2] = { m_total.cx, m_total.cy };
        for (int bar : { SB_HORZ, SB_VERT }) {
            SCROLLINFO info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            const bool needed = totals[bar] > sizes[bar];
            info.nMin = 0;
            // Content 500 high in a 300-high window gets a range of 0 to 499 with a page of 300;
            // content that fits gets a range of 0 to 0 and a page of 0.
            info.nMax = needed ? totals[bar] - 1 : 0;
            info.nPage = needed ? static_cast<UINT>(sizes[bar]) : 0;
            SetScrollInfo(bar, &info);
        }
    }
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CScrollView::Scroll(int bar, UINT code)
{
    SCROLLINFO info;
    if (!GetScrollInfo(bar, &info, SIF_ALL)) return;
    // A zero or unset line size scrolls one pixel per step.
    const int line = std::max(bar == SB_HORZ ? m_line.cx : m_line.cy, 1);
    const int page = static_cast<int>(info.nPage);
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    // Any other code, such as the end of a thumb drag, changes nothing.
    default: return;
    }
    const CPoint target = bar == SB_HORZ ? CPoint(pos, GetScrollPos(SB_VERT)) : CPoint(GetScrollPos(SB_HORZ), pos);
    ScrollToPosition(target);
}

void CScrollView::OnHScroll(UINT code, UINT, CScrollBar*)
{
    Scroll(SB_HORZ, code);
}

void CScrollView::OnVScroll(UINT code, UINT, CScrollBar*)
{
    Scroll(SB_VERT, code);
}

bool CScrollView::OnMouseWheel(UINT, short delta, CPoint)
{
    // Integer division drops part notches: one notch of 120 up gives -3, three lines up, while a
    // delta of 60 gives 0.
    const int steps = -delta / WHEEL_DELTA * 3;
    // The wheel scrolls vertically when there is content height and the window has a vertical bar
    // style; otherwise it scrolls sideways.
    const int bar = m_total.cy > 0 && (GetStyle() & WS_VSCROLL) ? SB_VERT : SB_HORZ;
    for (int i = 0; i < std::abs(steps); ++i)
        Scroll(bar, steps > 0 ? SB_LINEDOWN : SB_LINEUP);
    return true;
}
