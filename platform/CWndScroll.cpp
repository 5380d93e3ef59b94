/*
 * Keeps the horizontal and vertical scroll state of each window in ScrollBarState objects and
 * mirrors it to the frame's QScrollBar widgets. The setters change the state, then SyncScrollBars
 * pushes range, page, position and enabled state to the widgets, and the shown bars into the
 * WS_HSCROLL and WS_VSCROLL style bits. A bar moved by the user comes back through OnWidgetScroll
 * as WM_HSCROLL or WM_VSCROLL.
 */
#include "CWnd.h"

#include "WndBridge.h"

#include <QScrollBar>

#include <algorithm>

int CWnd::SetScrollInfo(int bar, SCROLLINFO* info, bool)
{
    // Only SB_HORZ and SB_VERT are taken; anything else returns 0. Unlike GetScrollInfo it works
    // without a handle, and the widget sync then does nothing.
    if (!info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    const int pos = Bar(bar).Set(*info);
    SyncScrollBars();
    return pos;
}

bool CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask)
{
    if (!m_hWnd || !info || (bar != SB_HORZ && bar != SB_VERT)) return false;
    info->fMask = mask;
    return Bar(bar).Get(info);
}

int CWnd::SetScrollPos(int bar, int pos, bool redraw)
{
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    // The old position is read before the change so it can be returned.
    const int old = Bar(bar).Pos();
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(bar, &info, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    return bar == SB_HORZ || bar == SB_VERT ? Bar(bar).Pos() : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, bool redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(bar, &info, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    // Any bar other than SB_HORZ reads the vertical state.
    const SCROLLINFO& info = Bar(bar == SB_HORZ ? SB_HORZ : SB_VERT).Info();
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
}

int CWnd::GetScrollLimit(int bar) const
{
    const ScrollBarState& state = Bar(bar == SB_HORZ ? SB_HORZ : SB_VERT);
    // Never below nMin, so an empty range still reports its minimum.
    return std::max(state.Limit(), state.Info().nMin);
}

void CWnd::ShowScrollBar(UINT bar, bool show)
{
    if (bar == SB_HORZ || bar == SB_BOTH) m_hBar.Show(show);
    if (bar == SB_VERT || bar == SB_BOTH) m_vBar.Show(show);
    if (bar == SB_HORZ || bar == SB_BOTH) m_style = show ? (m_style | WS_HSCROLL) : (m_style & ~WS_HSCROLL);
    if (bar == SB_VERT || bar == SB_BOTH) m_style = show ? (m_style | WS_VSCROLL) : (m_style & ~WS_VSCROLL);
    SyncScrollBars();
}

void CWnd::EnableScrollBarCtrl(int bar, bool enable)
{
    ShowScrollBar(static_cast<UINT>(bar), enable);
}

void CWnd::SyncScrollBars()
{
    if (!m_hWnd || !m_frame) return;
    for (int bar : { SB_HORZ, SB_VERT }) {
        const ScrollBarState& state = Bar(bar);
        QScrollBar* widget = m_frame->Bar(bar);
        // While blocked, the widget emits no signals for the range and value set here.
        const QSignalBlocker blocker(widget);
        const SCROLLINFO& info = state.Info();
        widget->setRange(info.nMin, std::max(state.Limit(), info.nMin));
        // A page of 0 becomes 1.
        widget->setPageStep(std::max<int>(static_cast<int>(info.nPage), 1));
        widget->setValue(info.nPos);
        widget->setEnabled(state.IsEnabled());
    }
    m_style = m_hBar.IsShown() ? (m_style | WS_HSCROLL) : (m_style & ~WS_HSCROLL);
    m_style = m_vBar.IsShown() ? (m_style | WS_VSCROLL) : (m_style & ~WS_VSCROLL);
    m_frame->SetBars(m_hBar.IsShown(), m_vBar.IsShown());
    NotifySize();
}

void CWnd::OnWidgetScroll(int bar, UINT code, int trackPos)
{
    if (!m_hWnd) return;
    // A thumb drag records its position so it can be read back as the tracking position.
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) Bar(bar).SetTrackPos(trackPos);
    MSG msg { this, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(static_cast<int>(code), trackPos), 0, {} };
    if (WalkPreTranslate(&msg) || !m_hWnd) return;
    SendMessage(msg.message, msg.wParam, 0);
}
