/*
 * Maps invalidation onto Qt's deferred update of the client widget, and UpdateWindow onto its
 * immediate repaint.
 */
#include "CWnd.h"

#include "WndBridge.h"

#include <QWidget>

void CWnd::Invalidate(bool)
{
    if (m_hWnd) m_client->Widget()->update();
}

void CWnd::InvalidateRect(const CRect* rect, bool erase)
{
    if (!m_hWnd) return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    CRect r = *rect;
    // A rectangle with right < left or bottom < top is flipped first, so Qt gets a positive size.
    r.NormalizeRect();
    m_client->Widget()->update(QRect(r.left, r.top, r.Width(), r.Height()));
}

void CWnd::UpdateWindow()
{
    // Only a visible widget is repainted at once.
    if (m_hWnd && m_client->Widget()->isVisible()) m_client->Widget()->repaint();
}

void CWnd::RedrawWindow()
{
    Invalidate();
    UpdateWindow();
}

void CWnd::SetTrackingFrame(const CRect* frame)
{
    if (frame) m_trackingFrame = *frame;
    else m_trackingFrame.reset();
    Invalidate(false);
}
