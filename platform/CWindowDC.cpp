/*
 * Sizes the context to the whole window, from (0, 0), on the non-client painter.
 */
#include "CWindowDC.h"

#include "CWnd.h"

CWindowDC::CWindowDC(CWnd* wnd)
{
    if (!wnd || !wnd->ActiveWindowPainter()) return;
    CRect window;
    wnd->GetWindowRect(&window);
    AttachPainter(wnd->ActiveWindowPainter(), CRect(0, 0, window.Width(), window.Height()));
}
