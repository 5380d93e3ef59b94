/*
 * Keeps three sizes for a dockable bar, one docked top or bottom, one docked at a side and one
 * floating, and answers the frame's layout queries from them, never below the matching minimums.
 * During a frame layout, a docked length query of -1 sets a flag that the next CalcFixedLayout
 * consumes: the row's first bar then shares the row's length among its sizing bars, breaking the
 * row if their minimums do not fit, and moves the bars into place. The non-client handlers work
 * out which edges face the frame's middle or a row neighbour, reserve and paint them, and report
 * them as hit codes. A press on such an edge captures the mouse; each move clamps the position to
 * precomputed limits and either changes the thickness of the whole row or shifts length between
 * the bars on either side, relaying out live or drawing a tracking line as the system drag setting
 * says. The sizes can be saved to and loaded from the application profile.
 */
#include "CSizingControlBar.h"

#include "CBitmap.h"
#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "CPaintDC.h"
#include "CWinApp.h"
#include "CWindowDC.h"
#include "Cursors.h"
#include "SysColors.h"
#include "SystemParameters.h"

#include <algorithm>
#include <utility>

namespace {

// Docked bars overlap their neighbours by this much, so a bar's share of a row is its length less it.
constexpr int kOverlap = 2;
// The bar style bits that belong to the control bar rather than to its window.
constexpr DWORD kBarStyleMask = 0x40FFFF;

// The frame around the client area: left, top, right, bottom; a docked bar has more.
constexpr int kBorderLeft = 3;
constexpr int kBorderTop = 5;
constexpr int kBorderRight = 3;
constexpr int kBorderBottom = 3;
// A docked bar gives up two more pixels at the left, right and bottom, none at the top.
constexpr int kDockedExtra = 2;

// Null for bars that are not sizing bars; in row arithmetic such bars count with their actual
// window length.
CSizingControlBar* AsSizing(CControlBar* bar)
{
    return dynamic_cast<CSizingControlBar*>(bar);
}

// The extent along the row: width for a horizontal row, height for a vertical one.
int LengthAlong(const CSize& size, bool horz)
{
    return horz ? size.cx : size.cy;
}

// Writable form of LengthAlong, so callers can set a length in place.
int& LengthRef(CSize& size, bool horz)
{
    return horz ? size.cx : size.cy;
}

// The extent across the row: height for a horizontal row, width for a vertical one.
int& ThicknessAcross(CSize& size, bool horz)
{
    return horz ? size.cy : size.cx;
}

// True for the eight sizing hit codes, relying on HTLEFT through HTBOTTOMRIGHT being consecutive
// values in the Windows hit-test numbering.
bool IsEdgeCode(UINT hitTest)
{
    return hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT;
}

} // namespace

IMPLEMENT_DYNCREATE(CSizingControlBar, CControlBar)

CSizingControlBar::CSizingControlBar() = default;

CSizingControlBar::~CSizingControlBar() = default;

// With the default style, CBRS_TOP lies in the mask and stays with the bar, while WS_CHILD and
// WS_VISIBLE go to the window; WS_CLIPCHILDREN keeps the bar's own painting off its child. The
// window starts with an empty rectangle and gets its real size from the first layout.
bool CSizingControlBar::Create(const QString& windowName, CWnd* parent, UINT id, DWORD style)
{
    m_barStyle = style & kBarStyleMask;
    SetBackgroundColor(GetSysColor(COLOR_3DFACE));
    return CWnd::Create(QStringLiteral("SizingControlBar"), windowName, (style & ~kBarStyleMask) | WS_CLIPCHILDREN,
        CRect(0, 0, 0, 0), parent, id);
}

// The sizes are set before the window exists, so the first layout already sees them; minimums are
// applied only later, when the sizes are read.
bool CSizingControlBar::Create(const QString& windowName, CWnd* parent, CSize defaultSize, bool, UINT id, DWORD style)
{
    m_szHorz = m_szVert = m_szFloat = defaultSize;
    return Create(windowName, parent, id, style);
}

int CSizingControlBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CControlBar::OnCreate(cs) == -1) return -1;
    // Whether the system drags full windows decides, during an edge drag, between live relayout
    // and a tracking line.
    SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &m_bDragShowContent, 0);
    return 0;
}

void CSizingControlBar::OnSettingChange(UINT flags, const QString& section)
{
    CControlBar::OnSettingChange(flags, section);
    // Re-read so a change of that system setting applies to the next drag.
    SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &m_bDragShowContent, 0);
}

bool CSizingControlBar::IsHorzDocked() const
{
    // m_nDockBarID is refreshed on each window move; while it is 0 or the floating dock bar's id,
    // this and IsVertDocked are both false.
    return m_nDockBarID == AFX_IDW_DOCKBAR_TOP || m_nDockBarID == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CSizingControlBar::IsVertDocked() const
{
    return m_nDockBarID == AFX_IDW_DOCKBAR_LEFT || m_nDockBarID == AFX_IDW_DOCKBAR_RIGHT;
}

std::vector<CControlBar*> CSizingControlBar::VisibleRow() const
{
    // Without a dock bar, or when the dock bar finds no row for this bar, the row is this bar
    // alone, so callers may always use front() and back().
    if (!m_pDockBar) return { const_cast<CSizingControlBar*>(this) };
    std::vector<CControlBar*> row = m_pDockBar->RowOf(this);
    return row.empty() ? std::vector<CControlBar*> { const_cast<CSizingControlBar*>(this) } : row;
}

int CSizingControlBar::Length() const
{
    // Any bar not docked top or bottom, floating ones included, reads its vertical size here.
    return IsHorzDocked() ? m_szHorz.cx : m_szVert.cy;
}

int CSizingControlBar::Thickness() const
{
    return IsHorzDocked() ? m_szHorz.cy : m_szVert.cx;
}

// ---- layout ----

CSize CSizingControlBar::CalcFixedLayout(bool stretch, bool horz)
{
    // When stretching, the length is the very large 32767 so the bar fills its row; only the
    // thickness comes from the stored size.
    if (stretch) return horz ? CSize(32767, m_szHorz.cy) : CSize(m_szVert.cx, 32767);
    // Only a bar in a docked, non-floating dock bar negotiates; the others just report their size.
    if (m_pDockBar && !m_pDockBar->m_bFloating) {
        CRect layout = m_pDockBar->m_rectLayout;
        // Until the dock bar has a layout rectangle, the dock site's client area gives the space
        // available.
        if (layout.IsRectEmpty() && m_pDockSite) m_pDockSite->GetClientRect(&layout);
        const int available = horz ? layout.Width() + kOverlap : layout.Height() - kOverlap;
        // The flag is consumed here so one frame layout negotiates once; std::exchange clears it
        // even when no negotiation follows.
        const bool parentSizing = std::exchange(m_bParentSizing, false);
        // Only the row's first visible bar negotiates, on behalf of the whole row, so later bars
        // do not redo the share.
        if (IsVisible() && parentSizing && VisibleRow().front() == this) {
            // On success the bars move at once; when a row break was inserted instead, the rows
            // have changed and the frame lays out again later.
            if (NegotiateSpace(available, horz))
                LayOutRow(VisibleRow());
            else if (m_pDockSite)
                m_pDockSite->DelayRecalcLayout();
        }
    }
    // Clears the flag also for a floating or undocked bar, whose path above never consumed it.
    m_bParentSizing = false;
    return DockedSizeAtLeastMinimum(horz);
}

CSize CSizingControlBar::DockedSizeAtLeastMinimum(bool horz) const
{
    const CSize size = horz ? m_szHorz : m_szVert;
    const CSize minimum = horz ? m_szMinHorz : m_szMinVert;
    // Componentwise maximum, e.g. size (20, 300) with minimum (33, 32) gives (33, 300).
    return { std::max(size.cx, minimum.cx), std::max(size.cy, minimum.cy) };
}

CSize CSizingControlBar::CalcDynamicLayout(int length, DWORD mode)
{
    if (mode & (LM_HORZDOCK | LM_VERTDOCK)) {
        // A length of -1 in a docked mode sets m_bParentSizing, which makes the next
        // CalcFixedLayout negotiate the row.
        if (length == -1) m_bParentSizing = true;
        return CControlBar::CalcDynamicLayout(length, mode);
    }
    // Floating, a plain resize stores the dragged length as the floating height (LM_LENGTHY) or
    // width; LM_MRUWIDTH and LM_COMMIT queries leave it unchanged.
    if (!(mode & (LM_MRUWIDTH | LM_COMMIT))) {
        if (mode & LM_LENGTHY)
            m_szFloat.cy = length;
        else
            m_szFloat.cx = length;
    }
    // The floating size is raised to its minimum and stored that way, e.g. a drag to width 10
    // leaves a width of 37.
    m_szFloat.cx = std::max(m_szFloat.cx, m_szMinFloat.cx);
    m_szFloat.cy = std::max(m_szFloat.cy, m_szMinFloat.cy);
    return m_szFloat;
}

bool CSizingControlBar::NegotiateSpace(int length, bool horz)
{
    // needed sums each bar's minimum (a non-sizing bar's actual length) less the overlap;
    // spaceLeft is the length less what non-sizing bars take; sizingLengths and thickness gather
    // the sizing bars' lengths and thickest size.
    std::vector<CControlBar*> row = VisibleRow();
    const auto self = std::find(row.begin(), row.end(), this) - row.begin();
    std::vector<CSizingControlBar*> sizing;
    int needed = kOverlap;
    int spaceLeft = length;
    int sizingLengths = 0;
    int thickness = 0;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(row.size()); ++i) {
        CControlBar* bar = row[static_cast<size_t>(i)];
        CSizingControlBar* sizingBar = AsSizing(bar);
        CRect place;
        bar->GetWindowRect(&place);
        const int actual = LengthAlong(place.Size(), horz);
        needed += (sizingBar ? LengthAlong(horz ? sizingBar->m_szMinHorz : sizingBar->m_szMinVert, horz) : actual) - kOverlap;
        // When the minimums overflow at bar i: before this bar, the row breaks after bar i and
        // this bar waits for the new row; at this bar, it alone drops to its minimum; after it,
        // the row breaks before bar i and the later bars are left out of the share.
        if (needed > length) {
            if (i < self) {
                m_pDockBar->InsertRowBreakAfter(row[static_cast<size_t>(i)]);
                return false;
            }
            if (i == self) {
                LengthRef(horz ? m_szHorz : m_szVert, horz) = LengthAlong(horz ? m_szMinHorz : m_szMinVert, horz);
                return true;
            }
            m_pDockBar->InsertRowBreakAfter(row[static_cast<size_t>(i - 1)]);
            break;
        }
        if (!sizingBar) {
            spaceLeft -= actual - kOverlap;
            continue;
        }
        CSize& size = horz ? sizingBar->m_szHorz : sizingBar->m_szVert;
        thickness = std::max(thickness, ThicknessAcross(size, horz));
        sizingLengths += LengthAlong(size, horz) - kOverlap;
        sizing.push_back(sizingBar);
    }
    // A lone sizing bar takes all space left, e.g. length 600 with one 100-pixel non-sizing bar
    // leaves 502, so the sizing bar gets length 504 (502 plus the overlap).
    if (sizing.size() == 1) {
        CSize& size = horz ? sizing.front()->m_szHorz : sizing.front()->m_szVert;
        LengthRef(size, horz) += spaceLeft - (LengthAlong(size, horz) - kOverlap);
        sizing.front()->m_bKeepSize = false;
        return true;
    }
    // All sizing bars in the row are given the thickest bar's thickness.
    for (CSizingControlBar* bar : sizing) ThicknessAcross(horz ? bar->m_szHorz : bar->m_szVert, horz) = thickness;
    // The difference goes out a pixel at a time; bars just shown keep their size while others can give.
    int difference = spaceLeft - sizingLengths;
    // Example: two bars of 200 in 500 pixels: sizingLengths 396, difference 104, so each gains 52
    // and ends at 252. With no sizing bars the first round changes nothing and the loop ends.
    while (difference != 0) {
        bool changed = false;
        for (CSizingControlBar* bar : sizing) {
            if (difference == 0) break;
            CSize& size = horz ? bar->m_szHorz : bar->m_szVert;
            const int minimum = LengthAlong(horz ? bar->m_szMinHorz : bar->m_szMinVert, horz);
            if (bar->m_bKeepSize || (difference < 0 && LengthAlong(size, horz) <= minimum)) continue;
            const int step = difference > 0 ? 1 : -1;
            LengthRef(size, horz) += step;
            difference -= step;
            changed = true;
        }
        // When a round stalls or finishes, the keep-size marks are dropped, so a stalled round
        // gives the kept bars a turn in the next one.
        if (difference != 0 && changed) continue;
        const bool anyKept = std::any_of(sizing.begin(), sizing.end(), [](CSizingControlBar* bar) { return bar->m_bKeepSize; });
        for (CSizingControlBar* bar : sizing) bar->m_bKeepSize = false;
        // Every bar at its minimum: the row simply cannot shrink further.
        if (!changed && !anyKept) break;
    }
    return true;
}

void CSizingControlBar::LayOutRow(const std::vector<CControlBar*>& row)
{
    // An undocked bar has no row positions to set.
    if (!m_pDockBar) return;
    const bool horz = IsHorzDocked();
    // Both directions put the first bar's leading side at -2; e.g. horizontal bars of 300 and 250
    // go to left -2 and 296, overlapping by two pixels.
    int position = horz ? -kOverlap : 0;
    bool moved = false;
    for (CControlBar* bar : row) {
        CRect place;
        bar->GetWindowRect(&place);
        m_pDockBar->ScreenToClient(&place);
        CRect wanted = place;
        // Sizing bars take their stored docked size; other bars keep their current rectangle and
        // only move along the row.
        if (CSizingControlBar* sizingBar = AsSizing(bar)) {
            const CSize size = sizingBar->DockedSizeAtLeastMinimum(horz);
            wanted.right = wanted.left + size.cx;
            wanted.bottom = wanted.top + size.cy;
        }
        const int leading = horz ? position : position - kOverlap;
        if ((horz ? wanted.left : wanted.top) != leading) {
            wanted.OffsetRect(horz ? leading - wanted.left : 0, horz ? 0 : leading - wanted.top);
            moved = true;
        }
        // Bars already in place are not moved, which avoids needless repaints.
        if (wanted != place) bar->MoveWindow(wanted);
        position += LengthAlong(wanted.Size(), horz) - kOverlap;
    }
    // Only a change of position, not of size alone, asks the frame for another layout.
    if (moved && m_pDockSite) m_pDockSite->DelayRecalcLayout();
}

// ---- the non-client area: frame, sizable edges and their hit test ----

void CSizingControlBar::NcCalcClient(CRect* rect, UINT dockBarId)
{
    // Example: a bar alone at the left with SCBS_SHOWEDGES in a 200 by 200 window gets the client
    // area (5, 5) to (190, 195).
    rect->left += kBorderLeft;
    rect->top += kBorderTop;
    rect->right -= kBorderRight;
    rect->bottom -= kBorderBottom;
    // An id of 0 means no dock bar; a floating bar gets neither the extra border nor any edge from
    // the switch below.
    const bool docked = dockBarId != 0 && dockBarId != AFX_IDW_DOCKBAR_FLOAT;
    if (docked) {
        rect->left += kDockedExtra;
        rect->right -= kDockedExtra;
        rect->bottom -= kDockedExtra;
    }

    // The sizable edges face the middle of the frame, and the neighbours in the row.
    m_dwSCBStyle &= ~SCBS_EDGEALL;
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP: m_dwSCBStyle |= SCBS_EDGEBOTTOM; break;
    case AFX_IDW_DOCKBAR_BOTTOM: m_dwSCBStyle |= SCBS_EDGETOP; break;
    case AFX_IDW_DOCKBAR_LEFT: m_dwSCBStyle |= SCBS_EDGERIGHT; break;
    case AFX_IDW_DOCKBAR_RIGHT: m_dwSCBStyle |= SCBS_EDGELEFT; break;
    default: break;
    }
    // A bar that is not first in its row gets the edge facing back along it, one that is not last
    // the edge facing forward, so each border between neighbours can be dragged.
    if (docked) {
        const bool horz = dockBarId == AFX_IDW_DOCKBAR_TOP || dockBarId == AFX_IDW_DOCKBAR_BOTTOM;
        const std::vector<CControlBar*> row = VisibleRow();
        if (row.front() != this) m_dwSCBStyle |= horz ? SCBS_EDGELEFT : SCBS_EDGETOP;
        if (row.back() != this) m_dwSCBStyle |= horz ? SCBS_EDGERIGHT : SCBS_EDGEBOTTOM;
    }
    // Edges narrow the client area only when drawn; without SCBS_SHOWEDGES the edge bits still
    // drive EdgeRect and so the hit test.
    if (m_dwSCBStyle & SCBS_SHOWEDGES) {
        if (m_dwSCBStyle & SCBS_EDGELEFT) rect->left += m_cxEdge;
        if (m_dwSCBStyle & SCBS_EDGETOP) rect->top += m_cxEdge;
        if (m_dwSCBStyle & SCBS_EDGERIGHT) rect->right -= m_cxEdge;
        if (m_dwSCBStyle & SCBS_EDGEBOTTOM) rect->bottom -= m_cxEdge;
    }
}

void CSizingControlBar::OnNcCalcSize(bool, NCCALCSIZE_PARAMS* params)
{
    // Turns the proposed window rectangle rgrc[0] into the client rectangle, recomputing the
    // sizable edges on the way.
    NcCalcClient(&params->rgrc[0], m_nDockBarID);
}

CRect CSizingControlBar::EdgeRect(UINT hitTest) const
{
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    const int e = m_cxEdge;
    // Edges that cross the row stop short of its sides, so the corners belong to the long edges.
    const bool horz = IsHorzDocked();
    // Example: a 300 by 200 bar docked top or bottom with m_cxEdge 5 has HTRIGHT at (295, 5, 300,
    // 195) and HTBOTTOM at (0, 195, 300, 200).
    switch (hitTest) {
    case HTLEFT: return (m_dwSCBStyle & SCBS_EDGELEFT) ? CRect(0, horz ? e : 0, e, horz ? h - e : h) : CRect();
    case HTRIGHT: return (m_dwSCBStyle & SCBS_EDGERIGHT) ? CRect(w - e, horz ? e : 0, w, horz ? h - e : h) : CRect();
    case HTTOP: return (m_dwSCBStyle & SCBS_EDGETOP) ? CRect(horz ? 0 : e, 0, horz ? w : w - e, e) : CRect();
    case HTBOTTOM: return (m_dwSCBStyle & SCBS_EDGEBOTTOM) ? CRect(horz ? 0 : e, h - e, horz ? w : w - e, h) : CRect();
    default: return CRect();
    }
}

LRESULT CSizingControlBar::OnNcHitTest(CPoint point)
{
    // A floating bar reports client everywhere, so only its mini frame sizes it.
    if (IsFloating()) return HTCLIENT;
    CRect window;
    GetWindowRect(&window);
    // Screen to window coordinates, the space EdgeRect works in.
    const CPoint inWindow = point - window.TopLeft();
    for (UINT edge : { HTLEFT, HTTOP, HTRIGHT, HTBOTTOM })
        if (EdgeRect(edge).PtInRect(inWindow)) return edge;
    return HTCLIENT;
}

void CSizingControlBar::OnNcPaint()
{
    // The frame is drawn into an off-screen bitmap and copied in one BitBlt, so it does not
    // flicker.
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The client rectangle is shifted by the window's screen origin before the window rectangle
    // itself is moved to the origin, which is why these two lines come in this order.
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap picture;
    // If the bitmap cannot be made, nothing is painted.
    if (!picture.CreateCompatibleBitmap(&dc, window.Width(), window.Height())) return;
    const CBitmap old = memory.SelectObject(picture);
    memory.FillSolidRect(window, GetSysColor(COLOR_3DFACE));
    if (m_dwSCBStyle & SCBS_SHOWEDGES) {
        for (UINT edge : { HTLEFT, HTTOP, HTRIGHT, HTBOTTOM }) {
            const CRect rect = EdgeRect(edge);
            if (!rect.IsRectEmpty()) memory.Draw3dRect(rect, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
        }
    }
    // The gripper hook gets the memory DC and the client rectangle in window coordinates; here it
    // draws nothing.
    NcPaintGripper(&memory, client);
    dc.BitBlt(0, 0, window.Width(), window.Height(), &memory, 0, 0, SRCCOPY);
    // The old bitmap goes back into the memory DC before the DC and the bitmap are destroyed.
    memory.SelectObject(old);
}

void CSizingControlBar::NcPaintGripper(CDC*, const CRect&) { }

void CSizingControlBar::OnPaint()
{
    // Everything is drawn in the frame or by the child; the client area only needs validating.
    CPaintDC dc(this);
}

void CSizingControlBar::OnWindowPosChanging(WINDOWPOS* pos)
{
    CControlBar::OnWindowPosChanging(pos);
    // The edges depend on where the bar sits, so every move recomputes the frame.
    pos->flags |= SWP_FRAMECHANGED;
    // The dock bar id is taken before the frame change runs NcCalcClient, so the edges follow the
    // new dock side.
    m_nDockBarID = m_pDockBar ? m_pDockBar->GetDlgCtrlID() : 0;
    // A bar being shown in a docked row is marked so that NegotiateSpace leaves its size alone for
    // at least one round.
    if ((pos->flags & SWP_SHOWWINDOW) && m_pDockBar && !m_pDockBar->m_bFloating) m_bKeepSize = true;
}

void CSizingControlBar::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // With SCBS_SIZECHILD the first child window is stretched over the whole client area at each
    // resize; other children are left alone.
    if (!(m_dwSCBStyle & SCBS_SIZECHILD)) return;
    const std::vector<CWnd*> children = GetChildWindows();
    if (!children.empty()) children.front()->MoveWindow(0, 0, cx, cy);
}

void CSizingControlBar::OnClose()
{
    // A sizing bar is hidden, never closed.
}

LRESULT CSizingControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT && IsFloating()) {
        // After the base handles WM_SETTEXT, a floating bar's mini frame lays itself out again to
        // pick up the new text.
        if (auto* floating = dynamic_cast<CMiniDockFrameWnd*>(m_pDockBar->GetParent())) floating->RecalcLayout();
    }
    return result;
}

// ---- mouse: docking, edge drags ----

void CSizingControlBar::OnLButtonDown(UINT flags, CPoint point)
{
    // While an edge drag holds the capture, client clicks are swallowed, so the base cannot start
    // a docking drag.
    if (m_bTracking) return;
    CControlBar::OnLButtonDown(flags, point);
}

void CSizingControlBar::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_bTracking) return;
    CControlBar::OnLButtonDblClk(flags, point);
}

void CSizingControlBar::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    // Edge codes on a docked bar start an edge drag; any other click, a click while floating or
    // one during a drag goes to the base.
    if (m_bTracking || IsFloating() || !IsEdgeCode(hitTest)) return CControlBar::OnNcLButtonDown(hitTest, point);
    StartEdgeDrag(hitTest);
}

void CSizingControlBar::OnLButtonUp(UINT flags, CPoint point)
{
    // Releasing the button ends the drag; the sizes set by earlier moves stay.
    if (m_bTracking) return StopEdgeDrag(true);
    CControlBar::OnLButtonUp(flags, point);
}

void CSizingControlBar::OnRButtonDown(UINT flags, CPoint point)
{
    // The right button also ends a drag, through the same StopEdgeDrag path.
    if (m_bTracking) return StopEdgeDrag(false);
    CControlBar::OnRButtonDown(flags, point);
}

void CSizingControlBar::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bTracking) return CControlBar::OnMouseMove(flags, point);
    // The track limits and m_nTrackPosOld are screen positions, so the point is converted first.
    ClientToScreen(&point);
    MoveEdgeDrag(AxisPosition(point));
}

void CSizingControlBar::OnCaptureChanged(CWnd* wnd)
{
    // Losing the capture to another window ends the drag, so m_bTracking never stays set without
    // capture.
    if (m_bTracking && wnd != this) StopEdgeDrag(false);
    CControlBar::OnCaptureChanged(wnd);
}

int CSizingControlBar::AxisPosition(CPoint screen) const
{
    // Left and right edges move along x, top and bottom edges along y.
    return (m_htEdge == HTLEFT || m_htEdge == HTRIGHT) ? screen.x : screen.y;
}

bool CSizingControlBar::DraggingAlongRow() const
{
    const bool acrossX = m_htEdge == HTLEFT || m_htEdge == HTRIGHT;
    // In a horizontal row, left and right edges change lengths and top and bottom edges the
    // thickness; a vertical row is the reverse.
    return IsHorzDocked() == acrossX;
}

int CSizingControlBar::AlongRowLimit(bool before) const
{
    // Sums how far the sizing bars on one side of the dragged edge can still shrink; non-sizing
    // bars give nothing. Example: in row A B C, dragging B's right edge puts A and B before it and
    // C after.
    const std::vector<CControlBar*> row = VisibleRow();
    const auto self = std::find(row.begin(), row.end(), this) - row.begin();
    // The bar itself lies before its right or bottom edge and after its left or top edge.
    const bool trailingEdge = m_htEdge == HTRIGHT || m_htEdge == HTBOTTOM;
    const std::ptrdiff_t firstAfter = trailingEdge ? self + 1 : self;
    const bool horz = IsHorzDocked();
    int give = 0;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(row.size()); ++i) {
        if ((i < firstAfter) != before) continue;
        if (CSizingControlBar* bar = AsSizing(row[static_cast<size_t>(i)]))
            give += std::max(0, bar->Length() - LengthAlong(horz ? bar->m_szMinHorz : bar->m_szMinVert, horz));
    }
    return give;
}

void CSizingControlBar::StartEdgeDrag(UINT hitTest)
{
    m_htEdge = hitTest;
    m_bTracking = true;
    SetCapture();
    // Without full-window dragging, the bar is redrawn before the tracking line appears.
    if (!m_bDragShowContent) RedrawWindow();

    CPoint cursor;
    GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    CRect edge = EdgeRect(hitTest);
    edge.OffsetRect(window.left, window.top);
    // m_nTrackEdgeOfs is the cursor's distance from the edge's centre, e.g. a cursor at x 403 on
    // an edge centred at 400 gives 3, so the line stays under the edge instead of jumping to the
    // cursor.
    m_nTrackPosOld = AxisPosition(cursor);
    m_nTrackEdgeOfs = m_nTrackPosOld - AxisPosition(edge.CenterPoint());

    if (DraggingAlongRow()) {
        // The edge may move back as far as the bars before it can give, and forward as far as
        // those after it can give.
        m_nTrackPosMin = m_nTrackPosOld - AlongRowLimit(true);
        m_nTrackPosMax = m_nTrackPosOld + AlongRowLimit(false);
    } else {
        const bool horz = IsHorzDocked();
        // All bars in a row share one thickness, so shrinking stops at the largest minimum in the
        // row.
        int largestMinimum = 0;
        for (CControlBar* bar : VisibleRow())
            if (CSizingControlBar* sizingBar = AsSizing(bar))
                largestMinimum = std::max(largestMinimum, horz ? sizingBar->m_szMinHorz.cy : sizingBar->m_szMinVert.cx);
        const int shrink = std::max(0, Thickness() - largestMinimum);
        CRect free;
        if (CWnd* pane = m_pDockSite ? m_pDockSite->GetDlgItem(AFX_IDW_PANE_FIRST) : nullptr) pane->GetWindowRect(&free);
        // Growth is bounded by the size of the frame's first pane, less the overlap.
        const int grow = std::max(0, (horz ? free.Height() : free.Width()) - kOverlap);
        // Example: a bottom edge at y 500, thickness 200, largest minimum 32 and a pane 402 high
        // give the range 332 to 900; a top edge flips these bounds.
        const bool growsForward = hitTest == HTBOTTOM || hitTest == HTRIGHT;
        m_nTrackPosMin = m_nTrackPosOld - (growsForward ? shrink : grow);
        m_nTrackPosMax = m_nTrackPosOld + (growsForward ? grow : shrink);
    }
    // Shows the first tracking line; it is drawn only without full-window dragging.
    InvertDragLine();
}

void CSizingControlBar::MoveEdgeDrag(int position)
{
    position = std::clamp(position, m_nTrackPosMin, m_nTrackPosMax);
    const int delta = position - m_nTrackPosOld;
    // A move that the clamp brings back to the same position changes nothing.
    if (delta == 0) return;
    // The old line is taken away before m_nTrackPosOld changes, because InvertDragLine places the
    // line from that value.
    InvertDragLine();
    m_nTrackPosOld = position;
    if (DraggingAlongRow()) {
        ShiftAlongRow(delta);
    } else {
        const bool horz = IsHorzDocked();
        const bool growsForward = m_htEdge == HTBOTTOM || m_htEdge == HTRIGHT;
        // Each sizing bar in the row gets the new thickness, e.g. a bottom edge moved down 10 on
        // thickness 200 gives 210.
        const int thickness = Thickness() + (growsForward ? delta : -delta);
        for (CControlBar* bar : VisibleRow())
            if (CSizingControlBar* sizingBar = AsSizing(bar))
                ThicknessAcross(horz ? sizingBar->m_szHorz : sizingBar->m_szVert, horz) = thickness;
    }
    // With full-window dragging the frame lays out at once; otherwise only the line moves, and
    // layout waits for StopEdgeDrag.
    if (m_bDragShowContent && m_pDockSite)
        m_pDockSite->RecalcLayout();
    else
        InvertDragLine();
}

void CSizingControlBar::ShiftAlongRow(int delta)
{
    const std::vector<CControlBar*> row = VisibleRow();
    const auto self = std::find(row.begin(), row.end(), this) - row.begin();
    const bool trailingEdge = m_htEdge == HTRIGHT || m_htEdge == HTBOTTOM;
    const std::ptrdiff_t firstAfter = trailingEdge ? self + 1 : self;
    std::vector<CSizingControlBar*> before;
    std::vector<CSizingControlBar*> after;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(row.size()); ++i)
        if (CSizingControlBar* bar = AsSizing(row[static_cast<size_t>(i)])) (i < firstAfter ? before : after).push_back(bar);
    // Nearest to the edge first on both sides.
    std::reverse(before.begin(), before.end());
    // A positive delta moves the edge forward, so the bars before it grow and those after give
    // way; a negative delta is the reverse.
    std::vector<CSizingControlBar*>& growing = delta > 0 ? before : after;
    std::vector<CSizingControlBar*>& giving = delta > 0 ? after : before;
    // With no bar to grow, no bar gives up length.
    if (growing.empty()) return;
    const bool horz = IsHorzDocked();
    int wanted = std::abs(delta);
    int taken = 0;
    for (CSizingControlBar* bar : giving) {
        CSize& size = horz ? bar->m_szHorz : bar->m_szVert;
        const int minimum = LengthAlong(horz ? bar->m_szMinHorz : bar->m_szMinVert, horz);
        // Givers shrink nearest first, each down to its minimum, until delta is met; e.g. delta 30
        // with neighbours 20 and 50 above their minimums takes 20, then 10.
        const int give = std::min(wanted - taken, std::max(0, LengthAlong(size, horz) - minimum));
        LengthRef(size, horz) -= give;
        taken += give;
    }
    // Only the growing bar nearest the edge gets the pixels, which can be fewer than delta when
    // the givers reach their minimums.
    LengthRef(horz ? growing.front()->m_szHorz : growing.front()->m_szVert, horz) += taken;
}

void CSizingControlBar::StopEdgeDrag(bool)
{
    // Removes the tracking line, if one is shown, before clearing the state it is drawn from.
    InvertDragLine();
    m_bTracking = false;
    // When called from OnCaptureChanged the capture has already gone, so it is released only if
    // still held.
    if (GetCapture() == this) ReleaseCapture();
    // A deferred layout applies the final sizes.
    if (m_pDockSite) m_pDockSite->DelayRecalcLayout();
}

void CSizingControlBar::InvertDragLine()
{
    // With full-window dragging no line is drawn; the bars themselves move.
    if (m_bDragShowContent || !m_pDockSite) return;
    // The line shows as the frame's tracking outline; drawing it again takes it away.
    if (m_bDragLineShown) {
        m_pDockSite->SetTrackingFrame(nullptr);
        m_bDragLineShown = false;
        return;
    }
    CRect window;
    GetWindowRect(&window);
    CRect line = EdgeRect(m_htEdge);
    line.OffsetRect(window.left, window.top);
    // The cursor's position less its grab offset, so the line sits where the edge will be.
    const int centre = m_nTrackPosOld - m_nTrackEdgeOfs;
    if (m_htEdge == HTLEFT || m_htEdge == HTRIGHT)
        line.OffsetRect(centre - line.CenterPoint().x, 0);
    else
        line.OffsetRect(0, centre - line.CenterPoint().y);
    // The frame takes the line in its client coordinates.
    m_pDockSite->ScreenToClient(&line);
    m_pDockSite->SetTrackingFrame(&line);
    m_bDragLineShown = true;
}

// ---- saved sizes ----

namespace {

QString StateSection(const QString& profileName, UINT id)
{
    return QStringLiteral("%1-SCBar-%2").arg(profileName).arg(id);
}

struct SizeKeys
{
    const char* cx;
    const char* cy;
};
constexpr SizeKeys kHorzKeys { "sizeHorzCX", "sizeHorzCY" };
constexpr SizeKeys kVertKeys { "sizeVertCX", "sizeVertCY" };
constexpr SizeKeys kFloatKeys { "sizeFloatCX", "sizeFloatCY" };

void LoadSize(const CWinApp& app, const QString& section, SizeKeys keys, CSize& size, CSize minimum)
{
    // A missing key defaults to the current size; a stored or default value below the minimum is
    // raised to it, e.g. a stored width of 10 with minimum 33 loads 33.
    size.cx = std::max(static_cast<int>(app.GetProfileInt(section, QLatin1String(keys.cx), size.cx)), minimum.cx);
    size.cy = std::max(static_cast<int>(app.GetProfileInt(section, QLatin1String(keys.cy), size.cy)), minimum.cy);
}

void SaveSize(CWinApp& app, const QString& section, SizeKeys keys, CSize size)
{
    // The sizes are written exactly as held, with no minimum applied.
    app.WriteProfileInt(section, QLatin1String(keys.cx), size.cx);
    app.WriteProfileInt(section, QLatin1String(keys.cy), size.cy);
}

} // namespace

void CSizingControlBar::LoadState(const QString& profileName)
{
    const CWinApp* app = AfxGetApp();
    // With no application object, nothing is loaded.
    if (!app) return;
    // The section is keyed by the window's control id, so bars that share an id share their saved
    // sizes.
    const QString section = StateSection(profileName, GetDlgCtrlID());
    LoadSize(*app, section, kHorzKeys, m_szHorz, m_szMinHorz);
    LoadSize(*app, section, kVertKeys, m_szVert, m_szMinVert);
    LoadSize(*app, section, kFloatKeys, m_szFloat, m_szMinFloat);
}

void CSizingControlBar::SaveState(const QString& profileName)
{
    CWinApp* app = AfxGetApp();
    // With no application object, nothing is saved.
    if (!app) return;
    const QString section = StateSection(profileName, GetDlgCtrlID());
    SaveSize(*app, section, kHorzKeys, m_szHorz);
    SaveSize(*app, section, kVertKeys, m_szVert);
    SaveSize(*app, section, kFloatKeys, m_szFloat);
}

void CSizingControlBar::GlobalLoadState(CFrameWnd* frame, const QString& profileName)
{
    if (!frame) return;
    // Only sizing bars are touched; the frame's other control bars are skipped.
    for (CControlBar* bar : frame->ControlBars())
        if (CSizingControlBar* sizingBar = AsSizing(bar)) sizingBar->LoadState(profileName);
}

void CSizingControlBar::GlobalSaveState(CFrameWnd* frame, const QString& profileName)
{
    if (!frame) return;
    for (CControlBar* bar : frame->ControlBars())
        if (CSizingControlBar* sizingBar = AsSizing(bar)) sizingBar->SaveState(profileName);
}
