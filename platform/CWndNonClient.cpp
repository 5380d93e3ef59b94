/*
 * Handles the frame around a window's client area: the client rectangle asked of WM_NCCALCSIZE,
 * frame painting through a painter that exists only during PaintNonClient, and mouse events on the
 * frame turned into client or non-client messages after a WM_NCHITTEST. SetParent and
 * ChangeWindowPos move the outer widget, and ChangeWindowPos then relays out the frame and reports
 * the new size.
 */
#include "CWnd.h"

#include "InputState.h"
#include "WndBridge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// The frame around the client area: sized by WM_NCCALCSIZE, painted by WM_NCPAINT and hit-tested
// by WM_NCHITTEST, with the mouse over it reported as the non-client messages.

CRect CWnd::NonClientClientRect()
{
    QWidget* outer = Outer();
    const QRect place = outer->geometry();
    NCCALCSIZE_PARAMS params;
    // The outer geometry in parent coordinates is offered as the window rect, and handlers shrink
    // it to the client. The result is made relative to the outer widget and clamped: a 10x10
    // window with a 6-pixel border deflates to (6,6,4,4), and right becomes max(6,4) = 6, an empty
    // client instead of an inverted one.
    params.rgrc[0] = CRect(place.x(), place.y(), place.x() + place.width(), place.y() + place.height());
    // Without a handle no handler runs and the whole window is client.
    if (m_hWnd) SendMessage(WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&params));
    CRect client = params.rgrc[0];
    client.OffsetRect(-place.x(), -place.y());
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    return client;
}

void CWnd::OnNcCalcSize(bool, NCCALCSIZE_PARAMS* params)
{
    Default();
    // The default frame is the border the styles ask for.
    const int border = m_frame ? m_frame->BorderWidth() : 0;
    // The border comes off every side: with a border width of 2, (0,0,100,50) becomes (2,2,98,48).
    params->rgrc[0].DeflateRect(border, border);
}

LRESULT CWnd::OnNcHitTest(CPoint)
{
    return Default();
}

void CWnd::OnNcPaint()
{
    Default();
    DrawDefaultFrame();
}

void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnSettingChange(UINT, const QString&) { Default(); }
void CWnd::OnSizing(UINT, CRect*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }

void CWnd::PaintNonClient(QPainter& painter)
{
    if (!m_hWnd) return;
    // The painter is valid only during this send and is cleared after it; DispatchToHandlers tells
    // a frame paint from any other WM_NCPAINT by whether it is set.
    m_windowPainter = &painter;
    SendMessage(WM_NCPAINT);
    m_windowPainter = nullptr;
}

void CWnd::DrawDefaultFrame()
{
    QPainter* painter = m_windowPainter;
    if (!painter || !m_frame) return;
    const QRect all = m_frame->rect();
    int inset = 0;
    if (m_style & WS_BORDER) {
        painter->setPen(Qt::black);
        // Shrunk by one so the one-pixel outline falls inside the widget.
        painter->drawRect(all.adjusted(0, 0, -1, -1));
        inset = 1;
    }
    if (m_exStyle & WS_EX_CLIENTEDGE) {
        // The sunken edge sits inside the border, if there is one: two lines per side, darker at
        // the top and left, lighter at the bottom and right.
        const QRect r = all.adjusted(inset, inset, -inset - 1, -inset - 1);
        painter->setPen(QColor(160, 160, 160));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(Qt::white);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        const QRect inner = r.adjusted(1, 1, -1, -1);
        painter->setPen(QColor(105, 105, 105));
        painter->drawLine(inner.topLeft(), inner.topRight());
        painter->drawLine(inner.topLeft(), inner.bottomLeft());
        painter->setPen(QColor(227, 227, 227));
        painter->drawLine(inner.bottomLeft(), inner.bottomRight());
        painter->drawLine(inner.topRight(), inner.bottomRight());
    }
}

void CWnd::DeliverNonClientMouse(QEvent* event, UINT clientMessage, CPoint screen, UINT hitTest)
{
    // The non-client message lies a fixed offset below the client one. wParam carries the hit-test
    // code and lParam the screen point.
    const UINT message = clientMessage - kNonClientMouseOffset;
    MSG msg { this, message, hitTest, MAKELPARAM(screen.x, screen.y), screen };
    // A filter or PreTranslateMessage may claim the message, or destroy the window.
    if (WalkPreTranslate(&msg) || !m_hWnd) return;
    DispatchFromWidget(message, hitTest, MAKELPARAM(screen.x, screen.y), event);
}

bool CWnd::TranslateFrameMouse(QMouseEvent* event)
{
    if (!m_hWnd) return false;
    const QPoint global = event->globalPosition().toPoint();
    InputState::RecordMouse(event->buttons(), event->modifiers(), global);
    const CPoint screen(global.x(), global.y());
    // Only the left button is told apart: any other button's press, release or double click is
    // reported as the right button, and every other event stays a move.
    UINT message = WM_MOUSEMOVE;
    const bool left = event->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress: message = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN; break;
    case QEvent::MouseButtonRelease: message = left ? WM_LBUTTONUP : WM_RBUTTONUP; break;
    case QEvent::MouseButtonDblClick: message = left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK; break;
    default: break;
    }
    // A window holding the capture gets the mouse in client coordinates wherever it is.
    if (InputState::Capture() == this) {
        CPoint client = screen;
        ScreenToClient(&client);
        MSG msg { this, message, 0, MAKELPARAM(client.x, client.y), screen };
        // During capture no hit test is made; the client message goes out even over the frame or
        // outside the window.
        if (!WalkPreTranslate(&msg) && m_hWnd) DispatchFromWidget(message, 0, MAKELPARAM(client.x, client.y), event);
        return true;
    }
    const UINT hitTest = static_cast<UINT>(SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    // The hit-test handler may have destroyed the window; the event is then consumed.
    if (!m_hWnd) return true;
    // What lies over the client area is the client's business.
    if (hitTest == HTCLIENT) return false;
    // The cursor is asked for only when nothing holds the capture, with the hit code in the low
    // word and the mouse message in the high word.
    if (!InputState::Capture()) DispatchFromWidget(WM_SETCURSOR, reinterpret_cast<WPARAM>(this), MAKELPARAM(hitTest, message), nullptr);
    if (m_hWnd) DeliverNonClientMouse(event, message, screen, hitTest);
    return true;
}

CWnd* CWnd::SetParent(CWnd* parent)
{
    // When there is nothing to do (no handle, the same parent, or a new parent that is not a
    // window) the current parent comes back unchanged.
    if (!m_hWnd || parent == m_parent || (parent && !IsWindow(parent))) return m_parent;
    CWnd* old = m_parent;
    QWidget* outer = Outer();
    const QRect place = outer->geometry();
    // Qt hides a reparented widget, so the old geometry is put back and the widget shown again
    // when the style says visible.
    outer->setParent(parent ? parent->ClientWidget() : nullptr);
    outer->setGeometry(place);
    m_parent = parent;
    if (m_style & WS_VISIBLE) outer->show();
    return old;
}

void CWnd::ChangeWindowPos(WINDOWPOS pos)
{
    if (!m_hWnd) return;
    pos.hwnd = this;
    SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // The WM_WINDOWPOSCHANGING handler may have edited pos or destroyed the window.
    if (!m_hWnd) return;
    QWidget* outer = Outer();
    const bool placing = !(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE);
    if (placing) {
        const QRect now = outer->geometry();
        // Negative sizes become 0: SWP_NOMOVE with cx -5 and cy 30 keeps x and y and gives width 0
        // and height 30.
        const QRect wanted((pos.flags & SWP_NOMOVE) ? now.x() : pos.x, (pos.flags & SWP_NOMOVE) ? now.y() : pos.y,
            (pos.flags & SWP_NOSIZE) ? now.width() : std::max(pos.cx, 0), (pos.flags & SWP_NOSIZE) ? now.height() : std::max(pos.cy, 0));
        outer->setGeometry(wanted);
    }
    // SWP_FRAMECHANGED alone relays out the frame and reports the size without moving anything.
    if (placing || (pos.flags & SWP_FRAMECHANGED)) {
        if (m_frame) m_frame->Relayout();
        NotifySize();
        if (m_hWnd && !(pos.flags & SWP_NOREDRAW)) outer->update();
    }
}
