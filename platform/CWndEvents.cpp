#include "CWnd.h"

#include "CClientDC.h"
#include "InputState.h"
#include "KeyMapping.h"
#include "PostedMessageQueue.h"
#include "WndBridge.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

// The widgets' events become the Win32 messages they would have been, one family at a time.

namespace {

// Widgets whose event is being handled now; they must not be deleted under their own feet.
std::vector<QWidget*>& Dispatching()
{
    static std::vector<QWidget*> widgets;
    return widgets;
}

// After each message the window may be gone; the host then has no owner any more. Only the
// addresses are compared, so the window is never touched once it is gone.
bool StillServes(const WndClientHost* host, const CWnd* wnd)
{
    return host->Owner() == wnd;
}

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    switch (type) {
    case QEvent::MouseButtonPress: return left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    case QEvent::MouseButtonRelease: return left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : WM_MBUTTONUP;
    case QEvent::MouseButtonDblClick: return left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDBLCLK : WM_MBUTTONDOWN;
    default: return WM_MOUSEMOVE;
    }
}

// The high word of a key message's data: Alt held, and whether the key was down before.
UINT KeyDataFlags(bool alt, bool press, bool autoRepeat)
{
    UINT flags = 0;
    if (alt) flags |= KF_ALTDOWN;
    if (press && autoRepeat) flags |= KF_REPEAT;
    if (!press) flags |= KF_REPEAT | KF_UP;
    return flags;
}

// Alt on its own and Alt with a key: the menu bar's gesture and its titles' letters.
bool IsMenuKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::AltModifier;
}

} // namespace

bool CWnd::InDispatch(QWidget* root)
{
    for (QWidget* w : Dispatching())
        if (w == root || root->isAncestorOf(w)) return true;
    return false;
}

CWnd::DispatchScope::DispatchScope(QWidget* widget)
    : m_widget(widget)
{
    Dispatching().push_back(widget);
}

CWnd::DispatchScope::~DispatchScope()
{
    auto& dispatching = Dispatching();
    dispatching.erase(std::find(dispatching.rbegin(), dispatching.rend(), m_widget).base() - 1);
}

CWnd::EndWatch::EndWatch(CWnd* wnd)
    : m_wnd(wnd)
    , m_host(wnd->m_client)
    , m_scope(m_host->Widget())
{
}

bool CWnd::EndWatch::Ended() const
{
    return !StillServes(m_host, m_wnd);
}

bool CWnd::HandleClientEvent(QEvent* event)
{
    WndClientHost* host = m_client;
    const DispatchScope scope(host->Widget());
    return TranslateEvent(host, event);
}

bool CWnd::TranslateEvent(WndClientHost* host, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: return TranslatePaint(host, static_cast<QPaintEvent*>(event));
    case QEvent::Resize:
        host->NativeEvent(event);
        NotifySize();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return TranslateMouse(host, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: return TranslateWheel(host, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return TranslateKey(host, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // A click gave a control the focus; Win32 tells both windows. Focus set through
        // SetFocus has told them already.
        if (InputState::Focus() != this) InputState::ChangeFocus(this);
        if (StillServes(host, this) && host->IsNativeControl()) host->NativeEvent(event);
        return true;
    case QEvent::Timer: return TranslateTimer(host, static_cast<QTimerEvent*>(event));
    case QEvent::ShortcutOverride:
        // Keys reach the window procedure first; nothing is taken as a toolkit shortcut but the
        // menu keys, which go on to the frame's menu bar as the system's menu keys would.
        if (IsMenuKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return false;
        }
        event->accept();
        return true;
    default: return host->NativeEvent(event);
    }
}

void CWnd::DeliverInput(WndClientHost* host, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg { this, message, wParam, lParam, {} };
    if (WalkPreTranslate(&msg) || !StillServes(host, this)) return;
    DispatchFromWidget(message, wParam, lParam, event);
}

bool CWnd::TranslatePaint(WndClientHost* host, QPaintEvent* event)
{
    if (host->IsNativeControl()) return host->NativeEvent(event);
    const QRect area = event->rect();
    QPainter painter(host->Widget());
    painter.setClipRect(area);
    m_activePainter = &painter;
    m_paintRect = CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
    {
        CClientDC eraseDC(this);
        DispatchFromWidget(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&eraseDC), 0, event);
    }
    if (StillServes(host, this)) DispatchFromWidget(WM_PAINT, 0, 0, event);
    if (StillServes(host, this) && m_trackingFrame) {
        const CRect& r = *m_trackingFrame;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
    }
    if (StillServes(host, this)) m_activePainter = nullptr;
    return true;
}

bool CWnd::TranslateMouse(WndClientHost* host, QMouseEvent* event)
{
    const QPoint local = event->position().toPoint();
    InputState::RecordMouse(event->buttons(), event->modifiers(), event->globalPosition().toPoint());
    InputState::CursorWidget() = host->Widget();
    const UINT message = MouseMessage(event->type(), event->button());
    if (event->type() == QEvent::MouseButtonPress) {
        DispatchFromWidget(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetTopLevelParent()), MAKELPARAM(HTCLIENT, message), nullptr);
        if (!StillServes(host, this)) return true;
    }
    if (!InputState::Capture()) {
        // A window may claim part of its client area as frame (a sizable edge drawn inside it).
        UINT hitTest = HTCLIENT;
        const QPoint global = event->globalPosition().toPoint();
        // Outside the window the toolkit's own grab of a pressed button brings the mouse here.
        CRect window;
        GetWindowRect(&window);
        if (!host->IsNativeControl() && window.PtInRect(CPoint(global.x(), global.y()))) {
            hitTest = static_cast<UINT>(DispatchFromWidget(WM_NCHITTEST, 0, MAKELPARAM(global.x(), global.y()), nullptr));
            if (!StillServes(host, this)) return true;
        }
        DispatchFromWidget(WM_SETCURSOR, reinterpret_cast<WPARAM>(this), MAKELPARAM(hitTest, message), nullptr);
        if (!StillServes(host, this)) return true;
        if (hitTest != HTCLIENT) {
            DeliverNonClientMouse(event, message, CPoint(global.x(), global.y()), hitTest);
            event->accept();
            return true;
        }
    }
    DeliverInput(host, event, message, MouseFlags(event->buttons(), event->modifiers()), MAKELPARAM(local.x(), local.y()));
    event->accept();
    return true;
}

bool CWnd::TranslateWheel(WndClientHost* host, QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    InputState::RecordMouse(event->buttons(), event->modifiers(), global);
    const int delta = event->angleDelta().y();
    if (delta != 0)
        DeliverInput(host, event, WM_MOUSEWHEEL,
            MAKEWPARAM(static_cast<int>(MouseFlags(event->buttons(), event->modifiers())), delta),
            MAKELPARAM(global.x(), global.y()));
    event->accept();
    return true;
}

bool CWnd::TranslateKey(WndClientHost* host, QKeyEvent* event)
{
    InputState::RecordModifiers(event->modifiers());
    const UINT vk = VirtualKeyFromQt(event->key(), event->modifiers());
    const bool alt = event->modifiers().testFlag(Qt::AltModifier) || vk == VK_F10;
    const bool press = event->type() == QEvent::KeyPress;
    const LPARAM lParam = MAKELPARAM(1, static_cast<int>(KeyDataFlags(alt, press, event->isAutoRepeat())));
    // A key without a virtual key (text from an input method) only types its character.
    if (vk != 0) DeliverInput(host, event, press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP), vk, lParam);
    if (press && StillServes(host, this)) {
        if (const UINT ch = CharFromKeyEvent(*event)) DeliverInput(host, event, alt ? WM_SYSCHAR : WM_CHAR, ch, lParam);
    }
    event->accept();
    return true;
}

bool CWnd::TranslateTimer(WndClientHost* host, QTimerEvent* event)
{
    for (const auto& [id, timer] : m_timers)
        if (timer == event->timerId()) {
            // A tick while the posted messages are held is let go; the timer ticks again after.
            if (!PostedMessageQueue::IsHeld()) DispatchFromWidget(WM_TIMER, id, 0, nullptr);
            return true;
        }
    return host->NativeEvent(event);
}
