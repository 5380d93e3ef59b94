/*
 * Attaches the window's live painter, bounded by its client rectangle, while one exists.
 */
#include "CClientDC.h"

#include "CWnd.h"

CClientDC::CClientDC(CWnd* wnd)
{
    if (!wnd || !wnd->ActivePainter()) return;
    CRect client;
    wnd->GetClientRect(&client);
    AttachPainter(wnd->ActivePainter(), client);
}
