#include "CDravixView.h"

#include "CDravixDoc.h"
#include "CanvasGeometry.h"
#include "RecordsById.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a window `size` long should start along one axis so that [from, to) shows whole, moved
// from `start` by as little as it takes; a span longer than the window shows from its start.
int StartToShow(int from, int to, int start, int size)
{
    if (from >= start && to <= start + size) return start;
    if (from < start || to - from > size) return from;
    return to - size;
}

} // namespace

void CDravixView::SetScale(double scale)
{
    // The point the operator looks at keeps its place in the window, as far as the scroll
    // ranges let it; a selected object that showed whole shows whole again where it fits.
    const CRect shown = VisibleCanvas();
    const std::optional<CRect> selected = SelectedPixels();
    const bool selectedWhole = selected && ShowsWhole(*selected);
    const CPoint looked = LookedAt(shown, selected);
    const CPoint inWindow = looked - shown.TopLeft();
    const double unitsX = looked.x * m_scale;
    const double unitsY = looked.y * m_scale;
    m_scale = scale;
    UpdateScrollSizes();
    if (!GetSafeHwnd()) return;
    ScrollToPosition(CPoint(static_cast<int>(std::lround(unitsX / m_scale)) - inWindow.x,
        static_cast<int>(std::lround(unitsY / m_scale)) - inWindow.y));
    if (!selectedWhole) return;
    const CRect now = *SelectedPixels();
    const CSize room = VisibleCanvas().Size();
    if (Framed(now).Width() <= room.cx && Framed(now).Height() <= room.cy) ScrollIntoView(now);
}

std::optional<CRect> CDravixView::SelectedPixels() const
{
    if (!m_pDoc) return std::nullopt;
    const std::vector<MsgObject>& objects = m_pDoc->Objects();
    const auto selected = FindById(objects, m_pDoc->SelectedId());
    if (selected == objects.end()) return std::nullopt;
    return CanvasGeometry::ObjectPixels(*selected, m_scale);
}

CPoint CDravixView::LookedAt(const CRect& shown, const std::optional<CRect>& selected) const
{
    CRect part;
    if (selected && part.IntersectRect(*selected, shown)) return part.CenterPoint();
    if (part.IntersectRect(shown, CanvasGeometry::StripPixels(m_scale, MessageRight()))) return part.CenterPoint();
    return shown.CenterPoint();
}

CRect CDravixView::Framed(const CRect& pixels) const
{
    CRect framed = pixels;
    framed.InflateRect(m_handleSize, m_handleSize);
    // Handles past the canvas's edges (those of an object at the top of the strip) show at no
    // scroll position; they must not keep the object from counting as whole.
    const CRect strip = CanvasGeometry::StripPixels(m_scale, MessageRight());
    const CSize window = VisibleCanvas().Size();
    const CRect reached(0, 0, std::max(strip.right, window.cx), std::max(strip.bottom, window.cy));
    return CRect(std::clamp(reached.left, framed.left, pixels.left), std::clamp(reached.top, framed.top, pixels.top),
        std::clamp(reached.right, pixels.right, framed.right), std::clamp(reached.bottom, pixels.bottom, framed.bottom));
}

bool CDravixView::ShowsWhole(const CRect& pixels) const
{
    const CRect framed = Framed(pixels);
    const CRect shown = VisibleCanvas();
    return framed.left >= shown.left && framed.top >= shown.top && framed.right <= shown.right
        && framed.bottom <= shown.bottom;
}

int CDravixView::MessageRight() const
{
    return m_pDoc ? CanvasGeometry::MessageRight(m_pDoc->Objects()) : 0;
}

void CDravixView::UpdateScrollSizes()
{
    const CSize total = CanvasGeometry::ScrollExtent(m_scale, MessageRight());
    // Every mouse move updates the views; the bars are set only when the strip changes.
    if (total != GetTotalSize()) SetScrollSizes(MM_TEXT, total, CSize(400, 400), CSize(1, 1));
}

CRect CDravixView::VisibleCanvas() const
{
    CRect client;
    if (GetSafeHwnd()) GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    return CRect(scroll, CSize(std::max(client.Width() - m_rulerSize, 0), std::max(client.Height() - m_rulerSize, 0)));
}

void CDravixView::SelectHere(int id)
{
    m_pDoc->SetSelectedId(id);
    m_selectionShown = id;
}

void CDravixView::ShowChangedSelection()
{
    const int id = m_pDoc->SelectedId();
    if (id == m_selectionShown) return;
    m_selectionShown = id;
    if (const std::optional<CRect> selected = SelectedPixels()) ScrollIntoView(*selected);
}

void CDravixView::ShowMessageStart()
{
    ScrollToPosition(CPoint(0, 0));
    m_selectionShown = kNoSelectionShown;
}

void CDravixView::ScrollIntoView(const CRect& pixels)
{
    const CRect shown = VisibleCanvas();
    if (shown.IsRectEmpty()) return;
    const CRect wanted = Framed(pixels);
    ScrollToPosition(CPoint(StartToShow(wanted.left, wanted.right, shown.left, shown.Width()),
        StartToShow(wanted.top, wanted.bottom, shown.top, shown.Height())));
}
