#include "CWnd.h"

#include "CClientDC.h"

#include "InputState.h"
#include "KeyMapping.h"
#include "Prompts.h"
#include "WndBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <vector>

// The message being handled now, for Default(). It lives on the stack of the dispatch, not in
// the window, so a window that deletes itself while handling a message is never touched again.
struct CWnd::CurrentMessage
{
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QEvent* native;
    CurrentMessage* previous;
};

namespace {

// Windows in the order they were created: the live handles.
std::vector<CWnd*>& LiveWindows()
{
    static std::vector<CWnd*> windows;
    return windows;
}

// Widgets whose event is being handled now; they must not be deleted under their own feet.
std::vector<QWidget*>& Dispatching()
{
    static std::vector<QWidget*> widgets;
    return widgets;
}

bool InDispatch(QWidget* root)
{
    for (QWidget* w : Dispatching())
        if (w == root || root->isAncestorOf(w)) return true;
    return false;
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

bool IsKeyMessage(UINT message)
{
    return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}

} // namespace

CWnd::CurrentMessage*& CWnd::Current()
{
    static CurrentMessage* current = nullptr;
    return current;
}

bool IsWindow(HWND hwnd)
{
    if (!hwnd) return false;
    const auto& live = LiveWindows();
    return std::find(live.begin(), live.end(), hwnd) != live.end();
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsWindow(hwnd) ? hwnd->SendMessage(message, wParam, lParam) : 0;
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsWindow(hwnd) && hwnd->PostMessage(message, wParam, lParam);
}

IMPLEMENT_DYNCREATE(CWnd, CObject)

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd) DestroyWindow();
}

WndClientHost* CWnd::CreateClient(QWidget* parent)
{
    auto* client = new WndClient<QWidget>(parent, false);
    // Win32 windows take the focus only when their code asks for it, never by a click.
    client->setFocusPolicy(Qt::NoFocus);
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    client->setMouseTracking(true);
    return client;
}

bool CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

bool CWnd::Create(const QString&, const QString& windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, QString(), windowName, style, rect, parent, id);
}

bool CWnd::CreateEx(DWORD exStyle, const QString&, const QString& windowName, DWORD style, const CRect& rect,
    CWnd* parent, UINT id)
{
    if (m_hWnd) return false;
    CREATESTRUCT cs;
    cs.parent = parent;
    cs.id = id;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.name = windowName;
    if (!PreCreateWindow(cs)) return false;
    const bool child = cs.style & WS_CHILD;
    if (child && !IsWindow(cs.parent)) return false;
    if (cs.parent && !IsWindow(cs.parent)) return false;

    m_parent = cs.parent;
    m_id = cs.id;
    m_style = cs.style;
    m_exStyle = cs.dwExStyle;
    m_text = cs.name;
    m_frame = new WndFrameWidget(this, child ? cs.parent->ClientWidget() : nullptr);
    if (!child && cs.parent) m_frame->setParent(cs.parent->Outer()->window(), Qt::Window);
    if (!child) m_frame->setWindowTitle(cs.name);
    m_client = CreateClient(m_frame);
    m_client->SetOwner(this);
    m_frame->SetClient(m_client->Widget());
    m_hWnd = this;
    LiveWindows().push_back(this);
    if (m_style & WS_HSCROLL) m_hBar.Show(true);
    if (m_style & WS_VSCROLL) m_vBar.Show(true);
    if (m_style & WS_DISABLED) m_frame->setEnabled(false);
    m_frame->setGeometry(cs.x, cs.y, std::max(cs.cx, 0), std::max(cs.cy, 0));
    m_frame->Relayout();
    // WM_SIZE follows WM_CREATE, as Win32 sends them.
    m_creating = true;
    SyncScrollBars();
    const LRESULT created = SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    m_creating = false;
    if (created == -1) {
        DestroyWindow();
        return false;
    }
    if (!m_hWnd) return false;
    NotifySize();
    if (m_style & WS_VISIBLE) m_frame->show();
    return true;
}

bool CWnd::DestroyWindow()
{
    if (!m_hWnd || m_destroying) return false;
    m_destroying = true;
    CWnd*& capture = InputState::Capture();
    if (capture == this || IsChild(capture)) ReleaseCapture();
    CWnd* focus = InputState::Focus();
    if (focus == this || IsChild(focus)) InputState::ChangeFocus(nullptr);
    SendMessage(WM_DESTROY);
    std::vector<CWnd*> children;
    for (CWnd* w : LiveWindows())
        if (w->m_parent == this) children.push_back(w);
    for (CWnd* w : children)
        if (IsWindow(w)) w->DestroyWindow();
    for (const auto& [id, timer] : m_timers)
        m_client->Widget()->killTimer(timer);
    m_timers.clear();
    std::erase(LiveWindows(), this);
    m_hWnd = nullptr;
    DetachWidgets();
    m_destroying = false;
    m_lastClientSize = CSize(-1, -1);
    m_hBar = ScrollBarState();
    m_vBar = ScrollBarState();
    PostNcDestroy();
    return true;
}

bool CWnd::AttachEmbedded(WndClientHost* host, CWnd* parent, UINT id)
{
    if (m_hWnd || !host || !IsWindow(parent)) return false;
    m_client = host;
    m_client->SetOwner(this);
    m_parent = parent;
    m_id = id;
    m_style = WS_CHILD | WS_VISIBLE;
    m_hWnd = this;
    LiveWindows().push_back(this);
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* old = IsWindow(parent) ? parent->GetDlgItem(id) : nullptr;
    if (m_hWnd || !old || old == this) return false;
    m_frame = old->m_frame;
    m_client = old->m_client;
    m_parent = old->m_parent;
    m_owner = old->m_owner;
    m_id = old->m_id;
    m_text = old->m_text;
    m_style = old->m_style;
    m_exStyle = old->m_exStyle;
    m_background = old->m_background;
    m_hBar = old->m_hBar;
    m_vBar = old->m_vBar;
    m_timers = std::move(old->m_timers);
    m_lastClientSize = old->m_lastClientSize;
    old->m_timers.clear();
    old->m_frame = nullptr;
    old->m_client = nullptr;
    old->m_hWnd = nullptr;
    m_client->SetOwner(this);
    if (m_frame) m_frame->Attach(this);
    m_hWnd = this;
    std::replace(LiveWindows().begin(), LiveWindows().end(), old, this);
    if (InputState::Focus() == old) InputState::Focus() = this;
    if (InputState::Capture() == old) InputState::Capture() = this;
    PreSubclassWindow();
    return true;
}

int CWnd::MessageBox(const QString& text, const QString& caption, UINT type)
{
    return ActivePrompts().MessageBox(text, caption.isEmpty() ? QStringLiteral("Dravix") : caption, type);
}

void CWnd::DetachWidgets()
{
    WndFrameWidget* frame = m_frame;
    m_client->SetOwner(nullptr);
    m_frame = nullptr;
    m_client = nullptr;
    // An embedded part of a native control belongs to that control.
    if (!frame) return;
    frame->Detach();
    if (InDispatch(frame)) {
        frame->hide();
        frame->deleteLater();
    } else {
        delete frame;
    }
}

void CWnd::PostNcDestroy()
{
    if (m_bAutoDelete) delete this;
}

QWidget* CWnd::ClientWidget() const
{
    return m_client ? m_client->Widget() : nullptr;
}

QWidget* CWnd::Outer() const
{
    if (m_frame) return m_frame;
    return m_client ? m_client->Widget() : nullptr;
}

// ---- messages ----

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd) return 0;
    CurrentMessage current { this, message, wParam, lParam, nullptr, Current() };
    Current() = &current;
    const LRESULT result = WindowProc(message, wParam, lParam);
    Current() = current.previous;
    return result;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd) return false;
    WndClientHost* host = m_client;
    // The widget is the context: when it is deleted the call is dropped; when the window only
    // ended (its widget waiting for deletion), the host has no owner any more.
    QMetaObject::invokeMethod(
        host->Widget(),
        [host, message, wParam, lParam] {
            CWnd* wnd = host->Owner();
            if (!wnd) return;
            MSG msg { wnd, message, wParam, lParam, {} };
            if (!WalkPreTranslate(&msg)) wnd->SendMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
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
    for (CWnd* w = msg->hwnd; w && IsWindow(w); w = w->m_parent)
        if (w->PreTranslateMessage(msg)) return true;
    return false;
}

bool CWnd::PreTranslateMessage(MSG*)
{
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchToHandlers(message, wParam, lParam);
}

LRESULT CWnd::DispatchToHandlers(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    const UINT repeat = LOWORD(static_cast<std::uintptr_t>(lParam));
    const UINT keyFlags = HIWORD(static_cast<std::uintptr_t>(lParam));
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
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
    case WM_COMMAND: return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result)) return result;
        return DefWindowProc(message, wParam, lParam);
    }
    default: return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::Default()
{
    CurrentMessage* current = Current();
    if (!current || current->wnd != this) return 0;
    if (m_client && m_client->IsNativeControl()) {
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
        const int key = isChar ? Qt::Key_unknown : QtKeyFromVirtualKey(static_cast<UINT>(wParam));
        bool accepted = true;
        if (native && !isChar) {
            auto* event = static_cast<QKeyEvent*>(native);
            QKeyEvent keyOnly(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat());
            host->NativeKey(&keyOnly);
            accepted = keyOnly.isAccepted();
        } else {
            const QString text = isChar && wParam >= 32 && wParam != 127 ? QString(QChar(static_cast<char16_t>(wParam))) : QString();
            if (isChar) modifiers &= ~Qt::ControlModifier;
            QKeyEvent event(down || isChar ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
            if (!isChar || !text.isEmpty()) host->NativeKey(&event);
            accepted = event.isAccepted();
        }
        // The edit field of a combo box leaves the list keys to the box.
        const bool listKey = wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT;
        if (!accepted && listKey && !isChar && !m_frame && IsWindow(m_parent)) m_parent->SendMessage(message, wParam, lParam);
        return 0;
    }
    if (native) return host->ViewportDefault(native) ? 1 : 0;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_ERASEBKGND:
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
        if ((m_style & WS_CHILD) && m_parent && m_parent->SendMessage(message, wParam, lParam)) return 1;
        if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT) ::SetCursor(LoadStandardCursor(IDC_ARROW));
        return 0;
    default: return 0;
    }
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    CWnd* control = reinterpret_cast<CWnd*>(lParam);
    if (control) {
        LRESULT result = 0;
        if (IsWindow(control) && control->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return true;
        // A control's click is a command of its id; its other notifications are not.
        if (code != BN_CLICKED) return false;
        return OnCmdMsg(id);
    }
    // A menu item or accelerator whose update handler disables it does nothing.
    CCmdUI state(id);
    OnUpdateCmdMsg(state);
    if (!state.IsEnabled()) return true;
    return OnCmdMsg(id);
}

bool CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return false;
    CWnd* child = header->hwndFrom;
    return IsWindow(child) && child != this && child->OnChildNotify(WM_NOTIFY, 0, lParam, result);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return false;
}

LRESULT CWnd::SendNotifyToOwner(UINT code, NMHDR* header)
{
    header->hwndFrom = this;
    header->idFrom = m_id;
    header->code = code;
    CWnd* owner = GetOwner();
    return IsWindow(owner) ? owner->SendMessage(WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(header)) : 0;
}

// ---- default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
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

// ---- events from the widgets ----

LRESULT CWnd::DispatchFromWidget(UINT message, WPARAM wParam, LPARAM lParam, QEvent* native)
{
    CurrentMessage current { this, message, wParam, lParam, native, Current() };
    Current() = &current;
    const LRESULT result = WindowProc(message, wParam, lParam);
    Current() = current.previous;
    return result;
}

bool CWnd::HandleClientEvent(QEvent* event)
{
    WndClientHost* host = m_client;
    QWidget* widget = host->Widget();
    Dispatching().push_back(widget);
    const bool result = TranslateEvent(host, event);
    auto& dispatching = Dispatching();
    dispatching.erase(std::find(dispatching.rbegin(), dispatching.rend(), widget).base() - 1);
    return result;
}

bool CWnd::TranslateEvent(WndClientHost* host, QEvent* event)
{
    QWidget* widget = host->Widget();
    // After each message the window may be gone; the host then has no owner any more.
    const auto alive = [host, this] { return host->Owner() == this; };
    const auto deliver = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        MSG msg { this, message, wParam, lParam, {} };
        if (WalkPreTranslate(&msg) || !alive()) return;
        DispatchFromWidget(message, wParam, lParam, event);
    };

    switch (event->type()) {
    case QEvent::Paint: {
        if (host->IsNativeControl()) return host->NativeEvent(event);
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        QPainter painter(widget);
        painter.setClipRect(area);
        m_activePainter = &painter;
        m_paintRect = CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
        {
            CClientDC eraseDC(this);
            DispatchFromWidget(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&eraseDC), 0, event);
        }
        if (alive()) DispatchFromWidget(WM_PAINT, 0, 0, event);
        if (alive() && m_trackingFrame) {
            const CRect& r = *m_trackingFrame;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
        }
        if (alive()) m_activePainter = nullptr;
        return true;
    }
    case QEvent::Resize:
        host->NativeEvent(event);
        NotifySize();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint local = mouse->position().toPoint();
        InputState::RecordMouse(mouse->buttons(), mouse->modifiers(), mouse->globalPosition().toPoint());
        InputState::CursorWidget() = widget;
        const bool left = mouse->button() == Qt::LeftButton;
        const bool right = mouse->button() == Qt::RightButton;
        UINT message = WM_MOUSEMOVE;
        if (event->type() == QEvent::MouseButtonPress) message = left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
        if (event->type() == QEvent::MouseButtonRelease) message = left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : WM_MBUTTONUP;
        if (event->type() == QEvent::MouseButtonDblClick) message = left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDBLCLK : WM_MBUTTONDOWN;
        if (event->type() == QEvent::MouseButtonPress) {
            DispatchFromWidget(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetTopLevelParent()), MAKELPARAM(HTCLIENT, message), nullptr);
            if (!alive()) return true;
        }
        if (!InputState::Capture()) {
            DispatchFromWidget(WM_SETCURSOR, reinterpret_cast<WPARAM>(this), MAKELPARAM(HTCLIENT, message), nullptr);
            if (!alive()) return true;
        }
        deliver(message, MouseFlags(mouse->buttons(), mouse->modifiers()), MAKELPARAM(local.x(), local.y()));
        event->accept();
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        InputState::RecordMouse(wheel->buttons(), wheel->modifiers(), global);
        const int delta = wheel->angleDelta().y();
        if (delta != 0)
            deliver(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(MouseFlags(wheel->buttons(), wheel->modifiers())), delta),
                MAKELPARAM(global.x(), global.y()));
        event->accept();
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        InputState::RecordModifiers(key->modifiers());
        const UINT vk = VirtualKeyFromQt(key->key(), key->modifiers());
        const bool alt = key->modifiers().testFlag(Qt::AltModifier) || vk == VK_F10;
        const bool press = event->type() == QEvent::KeyPress;
        UINT flags = 0;
        if (alt) flags |= 0x2000;
        if (press && key->isAutoRepeat()) flags |= 0x4000;
        if (!press) flags |= 0xC000;
        const LPARAM lParam = MAKELPARAM(1, static_cast<int>(flags));
        // A key without a virtual key (text from an input method) only types its character.
        if (vk != 0) deliver(press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP), vk, lParam);
        if (press && alive()) {
            if (const UINT ch = CharFromKeyEvent(*key)) deliver(alt ? WM_SYSCHAR : WM_CHAR, ch, lParam);
        }
        event->accept();
        return true;
    }
    case QEvent::FocusIn:
        // A click gave a control the focus; Win32 tells both windows. Focus set through
        // SetFocus has told them already.
        if (InputState::Focus() != this) InputState::ChangeFocus(this);
        if (alive() && host->IsNativeControl()) host->NativeEvent(event);
        return true;
    case QEvent::Timer: {
        const int timerId = static_cast<QTimerEvent*>(event)->timerId();
        for (const auto& [id, timer] : m_timers)
            if (timer == timerId) {
                DispatchFromWidget(WM_TIMER, id, 0, nullptr);
                return true;
            }
        return host->NativeEvent(event);
    }
    case QEvent::ShortcutOverride:
        // Keys reach the window procedure first; nothing is taken as a toolkit shortcut.
        event->accept();
        return true;
    default: return host->NativeEvent(event);
    }
}

void CWnd::NotifySize()
{
    if (!m_hWnd || m_creating) return;
    const QWidget* client = m_client->Widget();
    const CSize size(client->width(), client->height());
    if (size == m_lastClientSize) return;
    m_lastClientSize = size;
    const bool maximized = !(m_style & WS_CHILD) && Outer()->isMaximized();
    SendMessage(WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
}

// ---- relations and styles ----

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w->m_parent && (w->m_style & WS_CHILD))
        w = w->m_parent;
    return const_cast<CWnd*>(w);
}

CWnd* CWnd::GetDlgItem(UINT id) const
{
    for (CWnd* w : LiveWindows())
        if (w->m_parent == this && (w->m_style & WS_CHILD) && w->m_id == id) return w;
    return nullptr;
}

bool CWnd::IsChild(const CWnd* wnd) const
{
    if (!wnd || !IsWindow(const_cast<CWnd*>(wnd))) return false;
    for (const CWnd* w = wnd; w && (w->m_style & WS_CHILD); w = w->m_parent)
        if (w->m_parent == this) return true;
    return false;
}

std::vector<CWnd*> CWnd::GetChildWindows() const
{
    std::vector<CWnd*> children;
    for (CWnd* w : LiveWindows())
        if (w->m_parent == this && (w->m_style & WS_CHILD)) children.push_back(w);
    return children;
}

bool CWnd::IsWindowVisible() const
{
    return Outer() && Outer()->isVisible();
}

bool CWnd::IsWindowEnabled() const
{
    return Outer() && Outer()->isEnabled();
}

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    const DWORD old = m_style;
    m_style = (m_style & ~remove) | add;
    if (!m_hWnd) return old != m_style;
    if ((old ^ m_style) & WS_HSCROLL) m_hBar.Show(m_style & WS_HSCROLL);
    if ((old ^ m_style) & WS_VSCROLL) m_vBar.Show(m_style & WS_VSCROLL);
    SyncScrollBars();
    return old != m_style;
}

bool CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    const DWORD old = m_exStyle;
    m_exStyle = (m_exStyle & ~remove) | add;
    if (m_hWnd && m_frame) {
        m_frame->Relayout();
        NotifySize();
    }
    return old != m_exStyle;
}

// ---- geometry ----

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect) return;
    const QWidget* client = ClientWidget();
    *rect = client ? CRect(0, 0, client->width(), client->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!rect) return;
    const QWidget* outer = Outer();
    if (!outer) {
        *rect = CRect();
        return;
    }
    const QPoint origin = outer->mapToGlobal(QPoint(0, 0));
    *rect = CRect(CPoint(origin.x(), origin.y()), CSize(outer->width(), outer->height()));
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point || !m_client) return;
    const QPoint p = m_client->Widget()->mapToGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!rect) return;
    CPoint topLeft = rect->TopLeft();
    ClientToScreen(&topLeft);
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point || !m_client) return;
    const QPoint p = m_client->Widget()->mapFromGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!rect) return;
    CPoint topLeft = rect->TopLeft();
    ScreenToClient(&topLeft);
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (!m_hWnd) return;
    Outer()->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    if (m_frame) m_frame->Relayout();
    NotifySize();
    if (repaint && m_hWnd) Outer()->update();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool CWnd::ShowWindow(int cmdShow)
{
    if (!m_hWnd) return false;
    QWidget* outer = Outer();
    const bool wasVisible = outer->isVisible();
    switch (cmdShow) {
    case SW_HIDE:
        outer->hide();
        m_style &= ~WS_VISIBLE;
        break;
    case SW_SHOWMAXIMIZED:
        // Without a window manager nothing maximises the window, so it is given the screen first.
        if (!(m_style & WS_CHILD))
            if (QScreen* screen = outer->screen()) outer->setGeometry(screen->availableGeometry());
        outer->showMaximized();
        m_style |= WS_VISIBLE;
        break;
    default:
        outer->show();
        m_style |= WS_VISIBLE;
        break;
    }
    NotifySize();
    return wasVisible;
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_hWnd) return false;
    const bool wasDisabled = !Outer()->isEnabled();
    Outer()->setEnabled(enable);
    if (enable) m_style &= ~WS_DISABLED;
    else m_style |= WS_DISABLED;
    return wasDisabled;
}

void CWnd::SetWindowText(const QString& text)
{
    m_text = text;
    if (!m_hWnd) return;
    if (m_client->IsNativeControl()) m_client->SetNativeText(text);
    if (!(m_style & WS_CHILD)) Outer()->setWindowTitle(text);
}

QString CWnd::GetWindowText() const
{
    if (m_hWnd && m_client->IsNativeControl()) return m_client->NativeText();
    return m_text;
}

// ---- painting ----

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
    r.NormalizeRect();
    m_client->Widget()->update(QRect(r.left, r.top, r.Width(), r.Height()));
}

void CWnd::UpdateWindow()
{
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

// ---- focus and capture ----

CWnd* CWnd::SetFocus()
{
    CWnd* old = InputState::Focus();
    if (!m_hWnd) return old;
    InputState::ChangeFocus(this);
    if (m_hWnd && InputState::Focus() == this) m_client->Widget()->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetFocus()
{
    return InputState::Focus();
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = InputState::Capture();
    if (!m_hWnd || old == this) return old;
    InputState::Capture() = this;
    if (m_client->Widget()->isVisible()) m_client->Widget()->grabMouse();
    // The window losing the capture learns which one took it.
    if (IsWindow(old)) old->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(this));
    return old;
}

CWnd* CWnd::GetCapture()
{
    return InputState::Capture();
}

// ---- timers ----

UINT_PTR CWnd::SetTimer(UINT_PTR idEvent, UINT elapse, void*)
{
    if (!m_hWnd) return 0;
    QWidget* widget = m_client->Widget();
    if (const auto found = m_timers.find(idEvent); found != m_timers.end()) widget->killTimer(found->second);
    m_timers[idEvent] = widget->startTimer(static_cast<int>(std::max<UINT>(elapse, 1)));
    return idEvent;
}

bool CWnd::KillTimer(UINT_PTR idEvent)
{
    const auto found = m_timers.find(idEvent);
    if (!m_hWnd || found == m_timers.end()) return false;
    m_client->Widget()->killTimer(found->second);
    m_timers.erase(found);
    return true;
}

// ---- scroll bars ----

int CWnd::SetScrollInfo(int bar, SCROLLINFO* info, bool)
{
    if (!info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
    const int pos = Bar(bar).Set(*info);
    SyncScrollBars();
    return pos;
}

bool CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask)
{
    if (!m_hWnd || !info || (bar != SB_HORZ && bar != SB_VERT)) return false;
    info->fMask = mask;
    return Bar(bar).Get(info);
}

int CWnd::SetScrollPos(int bar, int pos, bool redraw)
{
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    const int old = Bar(bar).Pos();
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(bar, &info, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    return bar == SB_HORZ || bar == SB_VERT ? Bar(bar).Pos() : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, bool redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(bar, &info, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    const SCROLLINFO& info = Bar(bar == SB_HORZ ? SB_HORZ : SB_VERT).Info();
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
}

int CWnd::GetScrollLimit(int bar) const
{
    const ScrollBarState& state = Bar(bar == SB_HORZ ? SB_HORZ : SB_VERT);
    return std::max(state.Limit(), state.Info().nMin);
}

void CWnd::ShowScrollBar(UINT bar, bool show)
{
    if (bar == SB_HORZ || bar == SB_BOTH) m_hBar.Show(show);
    if (bar == SB_VERT || bar == SB_BOTH) m_vBar.Show(show);
    if (bar == SB_HORZ || bar == SB_BOTH) m_style = show ? (m_style | WS_HSCROLL) : (m_style & ~WS_HSCROLL);
    if (bar == SB_VERT || bar == SB_BOTH) m_style = show ? (m_style | WS_VSCROLL) : (m_style & ~WS_VSCROLL);
    SyncScrollBars();
}

void CWnd::EnableScrollBarCtrl(int bar, bool enable)
{
    ShowScrollBar(static_cast<UINT>(bar), enable);
}

void CWnd::SyncScrollBars()
{
    if (!m_hWnd || !m_frame) return;
    for (int bar : { SB_HORZ, SB_VERT }) {
        const ScrollBarState& state = Bar(bar);
        QScrollBar* widget = m_frame->Bar(bar);
        const QSignalBlocker blocker(widget);
        const SCROLLINFO& info = state.Info();
        widget->setRange(info.nMin, std::max(state.Limit(), info.nMin));
        widget->setPageStep(std::max<int>(static_cast<int>(info.nPage), 1));
        widget->setValue(info.nPos);
        widget->setEnabled(state.IsEnabled());
    }
    m_style = m_hBar.IsShown() ? (m_style | WS_HSCROLL) : (m_style & ~WS_HSCROLL);
    m_style = m_vBar.IsShown() ? (m_style | WS_VSCROLL) : (m_style & ~WS_VSCROLL);
    m_frame->SetBars(m_hBar.IsShown(), m_vBar.IsShown());
    NotifySize();
}

void CWnd::OnWidgetScroll(int bar, UINT code, int trackPos)
{
    if (!m_hWnd) return;
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) Bar(bar).SetTrackPos(trackPos);
    MSG msg { this, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(static_cast<int>(code), trackPos), 0, {} };
    if (WalkPreTranslate(&msg) || !m_hWnd) return;
    SendMessage(msg.message, msg.wParam, 0);
}
