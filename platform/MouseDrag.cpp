/*
 * Runs a modal drag. It captures the mouse for wnd and installs a message filter that turns moves
 * and the left release into onMove and onRelease calls in wnd's client coordinates. A local event
 * loop spins until the filter ends the drag, then the previous filter is restored.
 */
#include "MouseDrag.h"

#include "CWnd.h"

#include <QEventLoop>

bool RunMouseDrag(CWnd* wnd, const std::function<void(CPoint)>& onMove, const std::function<void(CPoint)>& onRelease)
{
    if (!IsWindow(wnd) || CWnd::GetCapture()) return false;
    bool released = false;
    bool finished = false;
    QEventLoop loop;
    const auto finish = [&](bool release) {
        released = release;
        finished = true;
        loop.quit();
    };
    wnd->SetCapture();
    const MessageFilter previous = SetMessageFilter([&](MSG* msg) {
        // Messages that arrive after the end but before the loop returns pass through untouched.
        if (finished) return false;
        if (!IsWindow(wnd) || CWnd::GetCapture() != wnd) {
            finish(false);
            return false;
        }
        switch (msg->message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            CPoint at(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
            if (msg->hwnd != wnd) {
                msg->hwnd->ClientToScreen(&at);
                wnd->ScreenToClient(&at);
            }
            if (msg->message == WM_LBUTTONUP) {
                // finished is set before onRelease runs, so messages caused by onRelease are
                // handled normally.
                finish(true);
                onRelease(at);
            } else {
                onMove(at);
            }
            return true;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (msg->wParam == VK_ESCAPE) finish(false);
            return true;
        case WM_RBUTTONDOWN: finish(false); return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_KEYUP:
        case WM_CHAR: return true;
        default: return false;
        }
    });
    if (!finished) loop.exec();
    SetMessageFilter(previous);
    if (IsWindow(wnd) && CWnd::GetCapture() == wnd) ReleaseCapture();
    return released;
}
