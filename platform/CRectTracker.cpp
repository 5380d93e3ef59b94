#include "CRectTracker.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Handles in order: the four corners from the top left clockwise, then the middles of the top,
// right, bottom and left sides.
CRect HandleRect(int handle, const CRect& outer, int size)
{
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
        const CPen oldPen = dc->SelectObject(CPen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, kBlack));
        CBrush hollow;
        hollow.CreateStockObject(NULL_BRUSH);
        const CBrush oldBrush = dc->SelectObject(hollow);
        CRect frame = rect;
        frame.InflateRect(1, 1);
        dc->Rectangle(frame);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) DrawHandles(dc, rect);
    dc->RestoreDC(saved);
}

void CRectTracker::DrawHandles(CDC* dc, const CRect& rect) const
{

    CRect outer = rect;
    if (m_nStyle & solidLine) outer.InflateRect(1, 1);
    int size = m_nHandleSize;
    if (m_nStyle & resizeOutside) {
        outer.InflateRect(size - 1, size - 1);
    } else {
        // Handles inside a small rectangle shrink so that they never overlap.
        const int room = std::min(rect.Width(), rect.Height());
        if (size * 2 > room) size = room / 2;
    }
    // The corners always; the middles only where the side is long enough to hold them apart.
    unsigned mask = 0x0F;
    const int apart = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - apart > 4) mask |= 0x50;
    if (std::abs(m_rect.Height()) - apart > 4) mask |= 0xA0;
    for (int handle = 0; handle < 8; ++handle)
        if (mask & (1u << handle)) dc->FillSolidRect(HandleRect(handle, outer, size), kBlack);
}
