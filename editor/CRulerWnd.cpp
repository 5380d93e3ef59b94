/*
 * Draws a tick ruler with draggable markers and reports marker drags as WM_NOTIFY. All painting
 * happens while the background is erased, into a memory DC, in this order: fill, optional 3D edge,
 * tick lines, each marker, and during a drag an inverted rectangle at the marker's would-be place.
 * A drag runs press, move, release. OnLButtonDown records the marker that was hit, the first
 * OnMouseMove starts the drag and confines the cursor, and OnLButtonUp frees the cursor, clears
 * the drag state and moves the marker. Marker positions are pixels along the ruler plus
 * m_markerOffset.
 */
#include "CRulerWnd.h"

#include "CMemDC.h"
#include "SysColors.h"

#include <algorithm>

namespace {

// The block of a marker report: the header, then seven numbers.
struct RulerMarkerNotify
{
    NMHDR hdr;
    int action;
    int style;
    int id;
    int position;
    int startPosition;
    // Both reserved fields stay zero, because Report value-initialises the whole block.
    int reserved1;
    int reserved2;
};

} // namespace

CRulerWnd::CRulerWnd() : m_backColor(GetSysColor(COLOR_3DFACE))
{
    RemoveAllMarkers();
}

CRulerWnd::~CRulerWnd()
{
    RemoveAllMarkers();
}

bool CRulerWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(QStringLiteral("CRulerWnd"), QString(), style, rect, parent, id);
}

bool CRulerWnd::SetStyle(unsigned style)
{
    m_style = style;
    return true;
}

bool CRulerWnd::SetBackColor(COLORREF color)
{
    m_backColor = color;
    return true;
}

bool CRulerWnd::SetTickCount(int count)
{
    m_tickCount = count;
    return true;
}

bool CRulerWnd::SetTickShift(int pixels)
{
    // This is the only setter here that repaints, and it skips the repaint when the shift is
    // unchanged. After any other setter, the caller must invalidate for the change to show.
    if (pixels == m_tickShift) return true;
    m_tickShift = pixels;
    Invalidate();
    return true;
}

bool CRulerWnd::SetTickColor(COLORREF color)
{
    m_tickColor = color;
    return true;
}

bool CRulerWnd::SetTextColor(COLORREF color)
{
    m_textColor = color;
    return true;
}

bool CRulerWnd::SetOrigin(int origin)
{
    m_origin = origin;
    return true;
}

bool CRulerWnd::SetTickStep(int step)
{
    m_tickStep = step;
    return true;
}

bool CRulerWnd::SetMarkerWidth(int halfWidth)
{
    m_markerWidth = halfWidth;
    return true;
}

bool CRulerWnd::SetMarkerOffset(int offset)
{
    m_markerOffset = offset;
    return true;
}

bool CRulerWnd::SetNotifyTarget(CWnd* target)
{
    m_notifyTarget = target;
    return true;
}

int CRulerWnd::AddMarker(int position, int id, unsigned style, COLORREF color)
{
    m_markers.push_back({ position, id, style, color });
    // Indices shift when an earlier marker is removed, so the id is the lasting handle.
    return static_cast<int>(m_markers.size()) - 1;
}

int CRulerWnd::RemoveMarker(int id)
{
    // AddMarker does not reject duplicate ids, so only the first marker with the id is removed.
    const auto found = std::find_if(m_markers.begin(), m_markers.end(), [id](const RulerMarker& m) { return m.id == id; });
    if (found == m_markers.end()) return -1;
    const int index = static_cast<int>(found - m_markers.begin());
    m_markers.erase(found);
    return index;
}

RulerMarker* CRulerWnd::FindMarker(int id)
{
    const auto found = std::find_if(m_markers.begin(), m_markers.end(), [id](const RulerMarker& m) { return m.id == id; });
    // The pointer goes stale after any later AddMarker or RemoveMarker, since the vector may move
    // or shift its elements.
    return found == m_markers.end() ? nullptr : &*found;
}

void CRulerWnd::RemoveAllMarkers()
{
    m_markers.clear();
}

bool CRulerWnd::OnEraseBkgnd(CDC* dc)
{
    CMemDC mem(dc);
    CRect client;
    GetClientRect(&client);
    mem.FillSolidRect(client, m_backColor);
    const COLORREF light = RGB(230, 230, 230);
    const COLORREF dark = RGB(100, 100, 100);
    // Raised draws a light top-left edge and a dark bottom-right edge, and sunken swaps them.
    // Raised wins if both styles are set.
    if (m_style & RWS_RAISED) mem.Draw3dRect(client, light, dark);
    else if (m_style & RWS_SUNKEN) mem.Draw3dRect(client, dark, light);
    mem.SetTextColor(m_textColor);

    // The previous pen is kept so it can be selected back once ticks and markers are drawn.
    const CPen previous = mem.SelectObject(CPen(PS_SOLID, 1, m_tickColor));
    for (const RulerTick& tick : RulerTickLines(m_style, client, m_tickCount, m_tickStep, m_tickShift)) {
        mem.MoveTo(tick.from);
        mem.LineTo(tick.to);
    }
    for (const RulerMarker& marker : m_markers)
        DrawMarker(mem, client, marker);
    mem.SelectObject(previous);
    // Where a dragged marker would land, until the button is released.
    if (m_dragging) mem.InvertRect(MarkerRect(IsVertical(), client, m_dragLast - m_markerOffset, m_markerWidth));
    return true;
}

void CRulerWnd::DrawMarker(CDC& dc, const CRect& client, const RulerMarker& marker) const
{
    // A five-sided outline pointing at the ticks, its body filled with the marker's colour.
    const bool vertical = IsVertical();
    // Taking a horizontal ruler with ticks at the top, an area from y 0 to 20 and w 5: base is 18,
    // tip is 1 and shoulder is 6. The outline runs from the bottom corners up to y 6 and to a
    // point at (place, 1), and the colour fills y 7 to 17.
    const bool farEdge = (m_style & RWS_TICKS_BOTTOM_RIGHT) != 0;
    const CRect area = MarkerRect(vertical, client, marker.position - m_markerOffset, m_markerWidth);
    const int w = m_markerWidth;
    const int place = marker.position - m_markerOffset;
    CPoint points[5];
    CRect body;
    if (vertical) {
        const int base = farEdge ? area.left + 1 : area.right - 2;
        const int tip = farEdge ? area.right - 2 : area.left + 1;
        const int shoulder = farEdge ? tip - w : tip + w;
        points[0] = { base, area.top };
        points[1] = { shoulder, area.top };
        points[2] = { tip, place };
        points[3] = { shoulder, area.bottom - 1 };
        points[4] = { base, area.bottom - 1 };
        body = CRect(std::min(base, shoulder) + 1, area.top + 1, std::max(base, shoulder), area.bottom - 1);
    } else {
        const int base = farEdge ? area.top + 1 : area.bottom - 2;
        const int tip = farEdge ? area.bottom - 2 : area.top + 1;
        const int shoulder = farEdge ? tip - w : tip + w;
        points[0] = { area.left, base };
        points[1] = { area.left, shoulder };
        points[2] = { place, tip };
        points[3] = { area.right - 1, shoulder };
        points[4] = { area.right - 1, base };
        body = CRect(area.left + 1, std::min(base, shoulder) + 1, area.right - 1, std::max(base, shoulder));
    }
    dc.FillSolidRect(body, marker.color);
    // Starting at the last point lets the loop close the outline back onto it.
    dc.MoveTo(points[4]);
    for (const CPoint& point : points)
        dc.LineTo(point);
}

int CRulerWnd::PositionAt(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // The cursor is held on the ruler while a marker is dragged.
    const int along = IsVertical() ? std::clamp(point.y, client.top, client.bottom - 1)
                                   : std::clamp(point.x, client.left, client.right - 1);
    return along + m_markerOffset;
}

void CRulerWnd::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    for (const RulerMarker& marker : m_markers) {
        // Markers are tested in the order they were added, and the first one hit takes the press.
        if (!MarkerRect(IsVertical(), client, marker.position - m_markerOffset, m_markerWidth).PtInRect(point)) continue;
        // Only the press is recorded. A click released without a move neither moves nor reports
        // anything.
        m_pressed = 1;
        m_dragId = marker.id;
        m_dragStart = marker.position;
        m_dragLast = marker.position;
        return;
    }
}

void CRulerWnd::OnMouseMove(UINT, CPoint point)
{
    // The marker is looked up by id on each move, so if it was removed mid-drag the move is
    // ignored.
    const RulerMarker* marker = m_pressed ? FindMarker(m_dragId) : nullptr;
    if (!marker) return;
    if (!m_dragging) {
        m_dragging = 1;
        CRect window;
        GetWindowRect(&window);
        ClipCursor(&window);
    }
    const int position = PositionAt(point);
    // Moves within the same position cause neither a repaint nor a report.
    if (position == m_dragLast) return;
    m_dragLast = position;
    Invalidate();
    // Only the drag position changes during the move, while the marker itself keeps its place
    // until release.
    Report(RULER_MARKER_DRAGGING, *marker, position, m_dragStart);
}

void CRulerWnd::OnLButtonUp(UINT, CPoint)
{
    // The cursor is freed before any early return, so a press that never became a drag cannot
    // leave it confined.
    ClipCursor(nullptr);
    RulerMarker* marker = m_pressed ? FindMarker(m_dragId) : nullptr;
    const bool dragged = m_dragging != 0;
    const int position = m_dragLast;
    const int start = m_dragStart;
    m_pressed = 0;
    m_dragging = 0;
    m_dragId = m_dragStart = m_dragLast = -1;
    if (!marker || !dragged) return;
    // The drag's inverted place goes with the next paint, whether or not the marker moved.
    Invalidate();
    // A marker dropped back where it started is not reported.
    if (position == marker->position) return;
    marker->position = position;
    Report(RULER_MARKER_RELEASED, *marker, position, start);
}

void CRulerWnd::Report(int action, const RulerMarker& marker, int position, int start)
{
    RulerMarkerNotify block {};
    block.hdr.hwndFrom = this;
    block.hdr.idFrom = GetDlgCtrlID();
    block.hdr.code = RULER_NOTIFY_MARKER;
    block.action = action;
    block.style = static_cast<int>(marker.style);
    block.id = marker.id;
    block.position = position;
    block.startPosition = start;
    // When no target was set, the report goes to the parent window.
    CWnd* target = m_notifyTarget ? m_notifyTarget : GetParent();
    // SendMessage is synchronous, and the block lives on this stack. A receiver must copy anything
    // it wants to keep before it returns.
    if (IsWindow(target)) target->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&block));
}
