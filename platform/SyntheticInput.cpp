#include "SyntheticInput.h"

#include "CWnd.h"
#include "KeyMapping.h"
#include "WndBridge.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>

namespace {

Qt::MouseButtons g_buttons;
// The window frame the held button was pressed on, if it was pressed on one.
QPointer<QWidget> g_pressedFrame;

Qt::KeyboardModifiers Modifiers(UINT modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & kModShift) result |= Qt::ShiftModifier;
    if (modifiers & kModControl) result |= Qt::ControlModifier;
    if (modifiers & kModAlt) result |= Qt::AltModifier;
    return result;
}

// Where the toolkit delivers a key on a real display: to a widget that grabs the keyboard, else,
// while a popup is open, to the popup's focus widget (the dropped list of a combo box, say),
// else to a menu bar selected from the keyboard, else to the window with the focus.
QWidget* KeyReceiver()
{
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) return bar;
    CWnd* focus = CWnd::GetFocus();
    return IsWindow(focus) ? focus->ClientWidget() : nullptr;
}

} // namespace

void SimulateMouse(CWnd* wnd, UINT message, CPoint point, UINT modifiers)
{
    if (!IsWindow(wnd)) {
        // The window a click closed gets no release, but the button still comes up.
        if (message == WM_LBUTTONUP) g_buttons &= ~Qt::LeftButton;
        if (message == WM_RBUTTONUP) g_buttons &= ~Qt::RightButton;
        return;
    }
    CPoint screen = point;
    wnd->ClientToScreen(&screen);
    CWnd* target = IsWindow(CWnd::GetCapture()) ? CWnd::GetCapture() : wnd;
    CPoint local = screen;
    target->ScreenToClient(&local);

    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
    case WM_RBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::RightButton; break;
    default: break;
    }
    const bool pressing = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // While a button is held, the mouse stays with the widget it was pressed on.
    const bool held = g_buttons != Qt::NoButton;
    if (pressing) g_buttons |= button;
    if (type == QEvent::MouseButtonRelease) g_buttons &= ~button;
    // A native list or tree takes its clicks in its viewport, as a real click would reach it; a
    // point on the window's frame reaches the frame.
    QWidget* receiver = target->ClientWidget();
    QPointF at(local.x, local.y);
    CRect client;
    CRect window;
    target->GetClientRect(&client);
    target->GetWindowRect(&window);
    auto* frame = dynamic_cast<WndFrameWidget*>(receiver->parentWidget());
    const bool onFrame = window.PtInRect(screen) && !client.PtInRect(local);
    const bool heldElsewhere = !pressing && held && g_pressedFrame != frame;
    if (frame && onFrame && !heldElsewhere && !IsWindow(CWnd::GetCapture())) {
        at = receiver->mapToParent(at);
        receiver = frame;
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(receiver)) {
        at = area->viewport()->mapFrom(area, at.toPoint());
        receiver = area->viewport();
    }
    if (pressing) g_pressedFrame = receiver == frame ? frame : nullptr;
    QMouseEvent event(type, at, QPointF(screen.x, screen.y), button, g_buttons, Modifiers(modifiers));
    QApplication::sendEvent(receiver, &event);
}

UINT HeldMouseButtons()
{
    return (g_buttons & Qt::LeftButton ? MK_LBUTTON : 0) | (g_buttons & Qt::RightButton ? MK_RBUTTON : 0);
}

void ForgetHeldMouseButtons()
{
    g_buttons = Qt::NoButton;
    g_pressedFrame = nullptr;
}

void SimulateWheel(CWnd* wnd, CPoint point, int delta, UINT modifiers)
{
    if (!IsWindow(wnd)) return;
    CPoint screen = point;
    wnd->ClientToScreen(&screen);
    QWheelEvent event(QPointF(point.x, point.y), QPointF(screen.x, screen.y), QPoint(), QPoint(0, delta), g_buttons,
        Modifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(wnd->ClientWidget(), &event);
}

void SimulateKey(UINT virtualKey, UINT modifiers, bool keyDownOnly)
{
    const int key = QtKeyFromVirtualKey(virtualKey);
    Qt::KeyboardModifiers mods = Modifiers(modifiers);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_DIVIDE) mods |= Qt::KeypadModifier;
    QString text;
    if (!(modifiers & (kModControl | kModAlt))) {
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            text = QString(QChar(static_cast<char16_t>((modifiers & kModShift) ? virtualKey : virtualKey + 32)));
        else if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
            text = QString(QChar(static_cast<char16_t>(virtualKey)));
        else if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9)
            text = QString(QChar(static_cast<char16_t>('0' + virtualKey - VK_NUMPAD0)));
    }
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        if (type == QEvent::KeyRelease && keyDownOnly) break;
        // Each event goes wherever the focus is by then.
        QWidget* receiver = KeyReceiver();
        if (!receiver) return;
        QKeyEvent event(type, key, mods, text);
        QApplication::sendEvent(receiver, &event);
    }
}

void SimulateText(const char16_t* text)
{
    for (const char16_t* c = text; c && *c; ++c) {
        const QString s { QChar(*c) };
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QWidget* receiver = KeyReceiver();
            if (!receiver) return;
            QKeyEvent event(type, 0, Qt::NoModifier, s);
            QApplication::sendEvent(receiver, &event);
        }
    }
}

void PumpMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What a window's deletion posted (the focus handed back, a window activated again) runs
    // before the next input, as the event loop would run it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PumpMessagesFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    PumpMessages();
}
