/*
 * When a paint is under way, draws through the window's active painter onto its paint rectangle.
 */
#include "CPaintDC.h"

#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* wnd)
{
    if (!wnd || !wnd->ActivePainter()) return;
    m_ps.rcPaint = wnd->PaintRect();
    AttachPainter(wnd->ActivePainter(), m_ps.rcPaint);
}
