/*
 * Routes window messages to a CWnd's handlers and back to default processing. SendMessage and
 * DispatchFromWidget push a CurrentMessage record onto a stack linked through previous, then call
 * WindowProc, which DispatchToHandlers cracks into typed On* handlers. Each base handler calls
 * Default, which reads the top record and reaches DefWindowProc, or NativeDefault with the
 * original Qt event for a native control. PostMessage defers delivery through PostedMessageQueue,
 * tied to the client widget, and the posted message first passes the global filter and the
 * PreTranslateMessage chain walked by WalkPreTranslate. Command and notify messages are offered to
 * the sending child's OnChildNotify before the window's own command handling.
 */
#include "CWnd.h"

#include "CDC.h"
#include "CMenu.h"
#include "InputState.h"
#include "KeyMapping.h"
#include "PostedMessageQueue.h"
#include "WndBridge.h"

#include <QKeyEvent>
#include <QWidget>

#include <cstdint>

// The message being handled now, for Default(). It lives on the stack of the dispatch, not in
// the window, so a window that deletes itself while handling a message is never touched again.
struct CWnd::CurrentMessage
{
    // Default compares this with the window it is called on: only the window whose message is on
    // top of the stack gets default processing.
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // The Qt event that produced the message, or null for a sent message; NativeDefault hands it
    // to the native control.
    QEvent* native;
    // The record of the dispatch this one interrupted, put back when it returns, so nested sends
    // unwind like a stack.
    CurrentMessage* previous;
};

namespace {

bool IsKeyMessage(UINT message)
{
    // A range test: any message numbered from WM_KEYDOWN up to WM_SYSCHAR counts as a key message.
    return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}

} // namespace

CWnd::CurrentMessage*& CWnd::Current()
{
    // A single top-of-stack pointer shared by every window and every thread, created on first use.
    static CurrentMessage* current = nullptr;
    return current;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handle that is no longer a window yields 0 instead of a call on it.
    return IsWindow(hwnd) ? hwnd->SendMessage(message, wParam, lParam) : 0;
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // False both for a handle that is no longer a window and when the window itself refuses the
    // post.
    return IsWindow(hwnd) && hwnd->PostMessage(message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window whose handle is gone gets nothing and the sender sees 0.
    if (!m_hWnd) return 0;
    // The record lives on this stack frame and is pushed before WindowProc and popped after it, so
    // Default in any handler sees this message, and a nested send restores this record when it
    // returns.
    CurrentMessage current { this, message, wParam, lParam, nullptr, Current() };
    Current() = &current;
    const LRESULT result = WindowProc(message, wParam, lParam);
    Current() = current.previous;
    return result;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd) return false;
    // The host is captured instead of the CWnd: when the lambda runs, host->Owner() is asked again
    // and is null once the window has ended.
    WndClientHost* host = m_client;
    // The widget is the context: when it is deleted the call is dropped; when the window only
    // ended (its widget waiting for deletion), the host has no owner any more. The message runs
    // as an event of the widget would, so one that ends the window leaves the widget be until then.
    PostedMessageQueue::Post(host->Widget(), [host, message, wParam, lParam] {
        CWnd* wnd = host->Owner();
        if (!wnd) return;
        const DispatchScope scope(host->Widget());
        // A posted message meets the filter and PreTranslateMessage chain as a queued message
        // would; only when none of them claims it is it sent.
        MSG msg { wnd, message, wParam, lParam, {} };
        if (!WalkPreTranslate(&msg)) wnd->SendMessage(message, wParam, lParam);
    });
    // True as soon as it is queued; whether it runs later depends on the widget and its owner
    // still being there.
    return true;
}

namespace {

MessageFilter& Filter()
{
    static MessageFilter filter;
    return filter;
}

} // namespace

MessageFilter SetMessageFilter(MessageFilter filter)
{
    // The old filter goes back to the caller so it can be put back later; an empty filter turns
    // filtering off, since WalkPreTranslate tests it for emptiness.
    MessageFilter previous = std::move(Filter());
    Filter() = std::move(filter);
    return previous;
}

bool CWnd::WalkPreTranslate(MSG* msg)
{
    if (Filter()) {
        // A copy: the filter may replace itself while it runs.
        const MessageFilter filter = Filter();
        if (filter(msg)) return true;
    }
    // Climbs from the target through m_parent; the first PreTranslateMessage that returns true
    // swallows the message. IsWindow ends the walk at a parent that has been destroyed.
    for (CWnd* w = msg->hwnd; w && IsWindow(w); w = w->m_parent)
        if (w->PreTranslateMessage(msg)) return true;
    return false;
}

bool CWnd::PreTranslateMessage(MSG*)
{
    // The base window lets every message through.
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An override of WindowProc sees each message before it is cracked; the base only cracks it.
    return DispatchToHandlers(message, wParam, lParam);
}

LRESULT CWnd::DispatchToHandlers(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message's parameters are cracked up front whether they mean anything or not, and each
    // case uses only its own. For example lParam 0x00140032 gives point (50, 20), repeat 50 and
    // keyFlags 20.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    const UINT repeat = LOWORD(static_cast<std::uintptr_t>(lParam));
    const UINT keyFlags = HIWORD(static_cast<std::uintptr_t>(lParam));
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    // Non-zero tells the sender the background was erased.
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam)) ? 1 : 0;
    case WM_SIZE: OnSize(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return 0;
    // The delta is the signed high word of wParam: 0xFF880000 gives -120. The low word carries the
    // key flags.
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point) ? 1 : 0;
    case WM_KEYDOWN: OnKeyDown(flags, repeat, keyFlags); return 0;
    case WM_KEYUP: OnKeyUp(flags, repeat, keyFlags); return 0;
    case WM_CHAR: OnChar(flags, repeat, keyFlags); return 0;
    case WM_SYSKEYDOWN: OnSysKeyDown(flags, repeat, keyFlags); return 0;
    case WM_SYSKEYUP: OnSysKeyUp(flags, repeat, keyFlags); return 0;
    case WM_SYSCHAR: OnSysChar(flags, repeat, keyFlags); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam)); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam)); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<CWnd*>(lParam)); return 0;
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<CWnd*>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
                   HIWORD(static_cast<std::uintptr_t>(lParam)))
            ? 1
            : 0;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return 0;
    // The section name comes as a pointer to a QString; a null lParam is passed on as an empty
    // string.
    case WM_SETTINGCHANGE: OnSettingChange(flags, lParam ? *reinterpret_cast<const QString*>(lParam) : QString()); return 0;
    // The answer is 1 whatever the handler did, so the sender may read the rectangle back.
    case WM_SIZING: OnSizing(flags, reinterpret_cast<CRect*>(lParam)); return 1;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;
    case WM_NCCALCSIZE: OnNcCalcSize(wParam != 0, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); return 0;
    case WM_NCHITTEST: return OnNcHitTest(point);
    case WM_NCPAINT:
        // Only a paint of the frame can draw it; asked at any other time, the frame is repainted.
        if (!m_windowPainter) {
            if (m_frame) m_frame->update();
            return 0;
        }
        OnNcPaint();
        return 0;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(flags, point); return 0;
    case WM_NCLBUTTONUP: OnNcLButtonUp(flags, point); return 0;
    case WM_NCLBUTTONDBLCLK: OnNcLButtonDblClk(flags, point); return 0;
    case WM_NCMOUSEMOVE: OnNcMouseMove(flags, point); return 0;
    // Set text goes straight to DefWindowProc, with no overridable handler in between.
    case WM_SETTEXT: return DefWindowProc(message, wParam, lParam);
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(reinterpret_cast<CMenu*>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
            HIWORD(static_cast<std::uintptr_t>(lParam)) != 0);
        return 0;
    // 0 when OnCommand handled the command, otherwise whatever the default procedure returns.
    case WM_COMMAND: return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        // The result is the one OnNotify wrote, and only when it reports handling the message.
        if (OnNotify(wParam, lParam, &result)) return result;
        return DefWindowProc(message, wParam, lParam);
    }
    default: return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::Default()
{
    CurrentMessage* current = Current();
    // Called outside a dispatch, or for a window whose message is not the innermost, it does
    // nothing and returns 0.
    if (!current || current->wnd != this) return 0;
    if (m_client && m_client->IsNativeControl()) {
        // A native control first gets ControlDefault; when that handles the message, or the window
        // was destroyed during it, nothing more happens. Otherwise the Qt control gets its own
        // behaviour from the original event.
        if (ControlDefault(current->message, current->wParam, current->lParam) || !m_hWnd) return 0;
        return NativeDefault(current->message, current->wParam, current->lParam, current->native);
    }
    return DefWindowProc(current->message, current->wParam, current->lParam);
}

LRESULT CWnd::NativeDefault(UINT message, WPARAM wParam, LPARAM lParam, QEvent* native)
{
    WndClientHost* host = m_client;
    if (IsKeyMessage(message)) {
        // A native control types what the key or character says: the key part moves the caret,
        // the character part inserts text.
        Qt::KeyboardModifiers modifiers = InputState::Modifiers();
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        const bool isChar = message == WM_CHAR || message == WM_SYSCHAR;
        // A character message carries a character code, not a virtual key, so it gets no Qt key.
        const int key = isChar ? Qt::Key_unknown : QtKeyFromVirtualKey(static_cast<UINT>(wParam));
        bool accepted = true;
        if (native && !isChar) {
            auto* event = static_cast<QKeyEvent*>(native);
            // The copy keeps scan code, native key and auto-repeat but drops the text.
            QKeyEvent keyOnly(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat());
            host->NativeKey(&keyOnly);
            accepted = keyOnly.isAccepted();
        } else {
            // Without a Qt event one is built from the message. Characters below 32 and 127 carry
            // no text: 'a' (97) gives "a", backspace (8) gives an empty text, and a character
            // event with no text is never delivered.
            const QString text = isChar && wParam >= 32 && wParam != 127 ? QString(QChar(static_cast<char16_t>(wParam))) : QString();
            // Ctrl is dropped from a character's modifiers, so the control receives a plain
            // insertion of the text.
            if (isChar) modifiers &= ~Qt::ControlModifier;
            QKeyEvent event(down || isChar ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
            if (!isChar || !text.isEmpty()) host->NativeKey(&event);
            accepted = event.isAccepted();
        }
        // The edit field of a combo box leaves the list keys to the box.
        const bool listKey = wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT;
        // An unaccepted Up, Down, PageUp or PageDown key goes, unchanged, to a live parent, and
        // only from a window with no frame of its own; the key handling always answers 0.
        if (!accepted && listKey && !isChar && !m_frame && IsWindow(m_parent)) m_parent->SendMessage(message, wParam, lParam);
        return 0;
    }
    // Any other message with a Qt event goes to the control's viewport, answering 1 when it took
    // it.
    if (native) return host->ViewportDefault(native) ? 1 : 0;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_NCHITTEST: {
        // The point is in screen coordinates and signed, so positions left of or above the origin
        // stay negative: a low word of 0xFFF6 is x = -10.
        CPoint point(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
            static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        CRect window;
        GetWindowRect(&window);
        // Outside the window rect it is nowhere, inside the client rect it is the client, and
        // anywhere else on the frame it is the border.
        if (!window.PtInRect(point)) return HTNOWHERE;
        ScreenToClient(&point);
        CRect client;
        GetClientRect(&client);
        return client.PtInRect(point) ? HTCLIENT : HTBORDER;
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const QString*>(lParam);
        // A null text pointer clears the text.
        m_text = text ? *text : QString();
        if (m_client->IsNativeControl()) m_client->SetNativeText(m_text);
        // Only a window without WS_CHILD shows its text as the title.
        if (!(m_style & WS_CHILD)) Outer()->setWindowTitle(m_text);
        return 1;
    }
    case WM_ERASEBKGND:
        // The erase is claimed with 1 even when no DC came with it.
        if (auto* dc = reinterpret_cast<CDC*>(wParam)) dc->FillSolidRect(m_paintRect, m_background);
        return 1;
    case WM_MOUSEACTIVATE:
        // The parent decides first, as Win32's default does.
        if ((m_style & WS_CHILD) && m_parent) return m_parent->SendMessage(message, wParam, lParam);
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
        // An unhandled wheel goes up to the parent, as Win32's default does.
        if ((m_style & WS_CHILD) && m_parent) return m_parent->SendMessage(message, wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        // A parent that sets the cursor wins; otherwise the arrow is set only over the client
        // area, and 0 lets the caller go on.
        if ((m_style & WS_CHILD) && m_parent && m_parent->SendMessage(message, wParam, lParam)) return 1;
        if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT) ::SetCursor(LoadStandardCursor(IDC_ARROW));
        return 0;
    default: return 0;
    }
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries the control in lParam; a menu item or accelerator has
    // lParam 0.
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    CWnd* control = reinterpret_cast<CWnd*>(lParam);
    if (control) {
        LRESULT result = 0;
        // The control first gets a look at its own notification, reflected back to it.
        if (IsWindow(control) && control->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return true;
        // A control's click is a command of its id; its other notifications are not.
        if (code != BN_CLICKED) return false;
        return OnCmdMsg(id);
    }
    // A menu item or accelerator whose update handler disables it does nothing.
    CCmdUI state(id);
    OnUpdateCmdMsg(state);
    // A disabled command counts as handled, so the caller skips DefWindowProc.
    if (!state.IsEnabled()) return true;
    return OnCmdMsg(id);
}

bool CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return false;
    CWnd* child = header->hwndFrom;
    // Only a live child other than this window gets the reflected notification; anything else
    // counts as not handled.
    return IsWindow(child) && child != this && child->OnChildNotify(WM_NOTIFY, 0, lParam, result);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return false;
}

LRESULT CWnd::SendNotifyToOwner(UINT code, NMHDR* header)
{
    // The header is filled as coming from this window with its id; with no live owner nothing is
    // sent and the result is 0.
    header->hwndFrom = this;
    header->idFrom = m_id;
    header->code = code;
    CWnd* owner = GetOwner();
    return IsWindow(owner) ? owner->SendMessage(WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(header)) : 0;
}

// ---- default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Each base handler hands its message to Default, so an override that calls the base gets default
// processing of the message being dispatched, whatever arguments it passed.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
// The handlers that answer with a bool turn any non-zero default result into true.
bool CWnd::OnEraseBkgnd(CDC*) { return Default() != 0; }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
bool CWnd::OnMouseWheel(UINT, short, CPoint) { return Default() != 0; }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
bool CWnd::OnSetCursor(CWnd*, UINT, UINT) { return Default() != 0; }
void CWnd::OnSysColorChange() { Default(); }

void CWnd::OnInitMenuPopup(CMenu* popup, UINT, bool sysMenu)
{
    // Item states of a popup are brought up to date before it shows; the system menu is left
    // alone.
    if (popup && !sysMenu) UpdateMenuItems(*popup, this);
}

LRESULT CWnd::DispatchFromWidget(UINT message, WPARAM wParam, LPARAM lParam, QEvent* native)
{
    // Like SendMessage, but it keeps the Qt event for NativeDefault and does not test m_hWnd, so
    // callers check the handle first.
    CurrentMessage current { this, message, wParam, lParam, native, Current() };
    Current() = &current;
    const LRESULT result = WindowProc(message, wParam, lParam);
    Current() = current.previous;
    return result;
}
