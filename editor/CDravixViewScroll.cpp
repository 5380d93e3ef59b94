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
    // The unit at the middle of what the window shows of the strip (where the strip is lower
    // than the window, at its own middle) goes to the middle of the window again.
    const CRect shown = VisibleCanvas();
    CRect looked;
    if (!looked.IntersectRect(shown, CanvasGeometry::StripPixels(m_scale, MessageRight()))) looked = shown;
    const double middleX = (looked.left + looked.Width() / 2) * m_scale;
    const double middleY = (looked.top + looked.Height() / 2) * m_scale;
    m_scale = scale;
    UpdateScrollSizes();
    if (!GetSafeHwnd()) return;
    // The new ranges may have shown or hidden a bar, which moves the window's middle.
    const CSize size = VisibleCanvas().Size();
    // Positions past the ranges are held at their ends by the bars.
    ScrollToPosition(CPoint(static_cast<int>(std::lround(middleX / m_scale)) - size.cx / 2,
        static_cast<int>(std::lround(middleY / m_scale)) - size.cy / 2));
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
    const std::vector<MsgObject>& objects = m_pDoc->Objects();
    const auto found = FindById(objects, id);
    if (found != objects.end()) ScrollIntoView(CanvasGeometry::ObjectPixels(*found, m_scale));
}

void CDravixView::ScrollIntoView(const CRect& pixels)
{
    const CRect shown = VisibleCanvas();
    if (shown.IsRectEmpty()) return;
    // The selection frame's handles show too.
    CRect wanted = pixels;
    wanted.InflateRect(m_handleSize, m_handleSize);
    ScrollToPosition(CPoint(StartToShow(wanted.left, wanted.right, shown.left, shown.Width()),
        StartToShow(wanted.top, wanted.bottom, shown.top, shown.Height())));
}
