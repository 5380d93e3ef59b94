#pragma once

#include "CView.h"

#include "GdiConstants.h"

// A view larger than its window: scroll bars show where the window is over the whole, whose size
// the view gives in pixels. A bar is shown only while the whole does not fit; its page is the
// window's size along it.
class CScrollView : public CView
{
public:
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const;
    void ScrollToPosition(CPoint position);
    // The frame keeps its own layout; a view never resizes it.
    void ResizeParentToFit(bool) { }
    // Moves what the window shows; the toolkit repaints the moved area.
    void ScrollWindow(int dx, int dy);

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    bool OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    void UpdateBars();
    void Scroll(int bar, UINT code);

    CSize m_total;
    CSize m_page;
    CSize m_line;
};
