/*
 * Draws a selection frame and resize handles around m_rect and turns mouse drags into changes of
 * it. GetHandleRect decides where each of the eight handles lies for the current style and size.
 * Draw, HitTest and SetCursor all go through it, so the handles shown and the handles hit agree.
 * Track keeps a copy of the rectangle and recomputes m_rect from that copy and the mouse offset
 * through Moved on every step. It restores the copy when the drag is not accepted.
 */
#include "CRectTracker.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"
#include "CWnd.h"
#include "MouseDrag.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Handles in order: the four corners from the top left clockwise, then the middles of the top,
// right, bottom and left sides.
CRect HandleRect(int handle, const CRect& outer, int size)
{
    // The middle handles are centred on their side: an outer rectangle from x 0 to 20 with handle
    // size 4 puts the top middle handle at x 8.
    const int middleX = outer.left + (outer.Width() - size) / 2;
    const int middleY = outer.top + (outer.Height() - size) / 2;
    const int right = outer.right - size;
    const int bottom = outer.bottom - size;
    const CPoint corners[] = {
        { outer.left, outer.top },
        { right, outer.top },
        { right, bottom },
        { outer.left, bottom },
        { middleX, outer.top },
        { right, middleY },
        { middleX, bottom },
        { outer.left, middleY },
    };
    // handle must be 0 to 7; GetHandleRect checks this before calling.
    return CRect(corners[handle], CSize(size, size));
}

} // namespace

void CRectTracker::Draw(CDC* dc) const
{
    if (!dc) return;
    // The handles are filled with a colour that must not stay the context's background colour.
    const int saved = dc->SaveDC();
    CRect rect = m_rect;
    rect.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine)) {
        // When both line styles are set, dottedLine wins.
        const CPen oldPen = dc->SelectObject(CPen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, kBlack));
        CBrush hollow;
        hollow.CreateStockObject(NULL_BRUSH);
        const CBrush oldBrush = dc->SelectObject(hollow);
        CRect frame = rect;
        // Inflating by one puts the one-pixel frame just outside the rectangle, leaving the
        // rectangle's own pixels untouched.
        frame.InflateRect(1, 1);
        dc->Rectangle(frame);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) DrawHandles(dc, rect);
    dc->RestoreDC(saved);
}

// Ignores the rectangle passed in and asks GetHandleRect for each of the eight places, so the
// drawn handles are exactly those HitTest finds.
void CRectTracker::DrawHandles(CDC* dc, const CRect&) const
{
    for (int handle = 0; handle < 8; ++handle) {
        CRect rect;
        if (GetHandleRect(handle, &rect)) dc->FillSolidRect(rect, kBlack);
    }
}

bool CRectTracker::GetHandleRect(int handle, CRect* handleRect) const
{
    // Without a resize style there are no handles, and handle numbers outside 0 to 7 are refused.
    if (!(m_nStyle & (resizeInside | resizeOutside)) || handle < 0 || handle > 7) return false;
    CRect rect = m_rect;
    rect.NormalizeRect();
    CRect outer = rect;
    if (m_nStyle & solidLine) outer.InflateRect(1, 1);
    int size = m_nHandleSize;
    if (m_nStyle & resizeOutside) {
        // Each outside handle then reaches one pixel into the rectangle, or onto the frame pixel
        // when solidLine is set.
        outer.InflateRect(size - 1, size - 1);
    } else {
        // Handles inside a small rectangle shrink so that they never overlap.
        const int room = std::min(rect.Width(), rect.Height());
        // A 6-pixel-high rectangle with handle size 4 gets handles of 3; below 2 pixels the size
        // becomes 0 and no handle is shown.
        if (size * 2 > room) size = room / 2;
    }
    // The corners always; the middles only where the side is long enough to hold them apart.
    unsigned mask = 0x0F;
    const int apart = m_nHandleSize * 3;
    // Bits 4 and 6 are the top and bottom middles, which need width; bits 5 and 7 are the right
    // and left middles, which need height. With handle size 4, a side must be longer than 16
    // pixels.
    if (std::abs(m_rect.Width()) - apart > 4) mask |= 0x50;
    if (std::abs(m_rect.Height()) - apart > 4) mask |= 0xA0;
    if (!(mask & (1u << handle)) || size <= 0) return false;
    *handleRect = HandleRect(handle, outer, size);
    return true;
}

void CRectTracker::GetTrueRect(CRect* trueRect) const
{
    if (!trueRect) return;
    CRect rect = m_rect;
    rect.NormalizeRect();
    int inflate = 0;
    // Outside handles and hatched borders reach size-1 beyond the rectangle, and a frame adds one
    // more pixel; solidLine with resizeOutside and size 4 grows each side by 4.
    if (m_nStyle & (resizeOutside | hatchedBorder)) inflate += m_nHandleSize - 1;
    if (m_nStyle & (solidLine | dottedLine)) ++inflate;
    rect.InflateRect(inflate, inflate);
    *trueRect = rect;
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect trueRect;
    GetTrueRect(&trueRect);
    // The handles lie within the true rectangle, so this test only turns away points that are
    // clear of the tracker.
    if (!trueRect.PtInRect(point)) return hitNothing;
    // Handles are tried before the inside and in number order, so a point on a handle reports the
    // handle, and the lower number wins where handles overlap.
    for (int handle = 0; handle < 8; ++handle) {
        CRect rect;
        if (GetHandleRect(handle, &rect) && rect.PtInRect(point)) return handle;
    }
    return hitMiddle;
}

bool CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const
{
    if (hitTest != HTCLIENT || !IsWindow(wnd)) return false;
    CPoint point;
    GetCursorPos(&point);
    wnd->ScreenToClient(&point);
    const int hit = HitTest(point);
    if (hit == hitNothing) return false;
    // Indexed by the hit code: corners get diagonal cursors, side middles straight ones, and the
    // inside the four-way cursor; hitNothing has already returned.
    static const int cursors[] = { IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS, IDC_SIZEWE,
        IDC_SIZENS, IDC_SIZEWE, IDC_SIZEALL };
    ::SetCursor(LoadStandardCursor(cursors[hit]));
    return true;
}

CRect CRectTracker::Moved(const CRect& start, int hit, CPoint delta) const
{
    CRect rect = start;
    if (hit == hitMiddle) {
        rect.OffsetRect(delta);
        return rect;
    }
    // Each handle moves the edges it touches, two for a corner and one for a side middle.
    const bool left = hit == hitTopLeft || hit == hitBottomLeft || hit == hitLeft;
    const bool right = hit == hitTopRight || hit == hitBottomRight || hit == hitRight;
    const bool top = hit == hitTopLeft || hit == hitTopRight || hit == hitTop;
    const bool bottom = hit == hitBottomLeft || hit == hitBottomRight || hit == hitBottom;
    // The handles belong to the normalised rectangle; a rectangle kept inverted moves the edges
    // that are drawn there.
    const bool flipX = start.left > start.right;
    const bool flipY = start.top > start.bottom;
    // With start (10,0,0,5), inverted in x, dragging the left handle by +3 moves right from 0 to
    // 3, the edge that is drawn on the left.
    if (left) (flipX ? rect.right : rect.left) += delta.x;
    if (right) (flipX ? rect.left : rect.right) += delta.x;
    if (top) (flipY ? rect.bottom : rect.top) += delta.y;
    if (bottom) (flipY ? rect.top : rect.bottom) += delta.y;
    return rect;
}

bool CRectTracker::Track(CWnd* wnd, CPoint point, bool allowInvert, CWnd*)
{
    const int hit = HitTest(point);
    // A point off the tracker, or a mouse already captured elsewhere, starts no drag.
    if (hit == hitNothing || !IsWindow(wnd) || CWnd::GetCapture()) return false;
    const CRect saved = m_rect;
    // The frame is always shown normalised, because m_rect may be inverted during the drag.
    const auto show = [&] {
        CRect frame = m_rect;
        frame.NormalizeRect();
        wnd->SetTrackingFrame(&frame);
    };
    show();
    const auto follow = [&](CPoint at) {
        // Each step starts again from the saved rectangle and the total offset from the press, so
        // errors from single moves do not add up.
        m_rect = Moved(saved, hit, at - point);
        show();
    };
    // The final callback sets the rectangle from the last point without showing it; a false result
    // restores the saved rectangle below.
    const bool accepted = RunMouseDrag(wnd, follow, [&](CPoint at) { m_rect = Moved(saved, hit, at - point); });
    // The tracking frame is cleared only if the window still exists after the drag's message loop.
    if (IsWindow(wnd)) wnd->SetTrackingFrame(nullptr);
    if (!accepted) {
        m_rect = saved;
        return false;
    }
    if (!allowInvert) m_rect.NormalizeRect();
    // The result is compared with the rectangle from before the drag, after any normalising.
    return m_rect != saved;
}
