#include "CWnd.h"

#include "CWinApp.h"
#include "InputState.h"
#include "Prompts.h"
#include "WndBridge.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

// The life of a window (creation, subclassing, destruction), its relations and its text. The
// messages, the translation of widget events, geometry, painting, focus, timers and scroll bars
// have files of their own.

namespace {

// Windows in the order they were created: the live handles.
std::vector<CWnd*>& LiveWindows()
{
    static std::vector<CWnd*> windows;
    return windows;
}

} // namespace

bool IsWindow(HWND hwnd)
{
    if (!hwnd) return false;
    const auto& live = LiveWindows();
    return std::find(live.begin(), live.end(), hwnd) != live.end();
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
    if (!child && cs.parent)
        m_frame->setParent(cs.parent->Outer()->window(), (cs.dwExStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window);
    if (!child) m_frame->setWindowTitle(cs.name);
    if (!child && (cs.dwExStyle & WS_EX_TOOLWINDOW) && (cs.style & WS_CAPTION) != WS_CAPTION) {
        // A tool window without a caption pops up over the others and does not take the activation.
        const Qt::WindowFlags onTop = (cs.dwExStyle & WS_EX_TOPMOST) ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
        m_frame->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | onTop);
        m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
    }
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
    // A child made without WS_VISIBLE stays hidden when its parent is shown later.
    if (m_style & WS_VISIBLE)
        m_frame->show();
    else
        m_frame->hide();
    return true;
}

bool CWnd::DestroyWindow()
{
    if (!m_hWnd || m_destroying) return false;
    m_destroying = true;
    CWnd*& capture = InputState::Capture();
    if (capture == this || IsChild(capture)) ReleaseCapture();
    // Win32 hides a visible child before destroying it, and the hiding hands a focus held in it
    // to its parent; only a top-level or hidden window leaves no window with the focus.
    if (HoldsFocus() && (m_style & WS_CHILD) && (m_style & WS_VISIBLE) && IsWindow(m_parent)) m_parent->SetFocus();
    if (HoldsFocus()) InputState::ChangeFocus(nullptr);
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
    return ActivePrompts().MessageBox(text, caption.isEmpty() ? AfxGetAppName() : caption, type);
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
    InputState::ReleaseToolkitFocus(frame);
    // Tearing down its widgets can still move the toolkit's focus (a dropped list going with its
    // box); once they are gone it goes back to the window that has the focus.
    QObject::connect(frame, &QObject::destroyed, qApp, &InputState::FollowWindowFocus, Qt::QueuedConnection);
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

// ---- text ----

void CWnd::SetWindowText(const QString& text)
{
    if (!m_hWnd) {
        m_text = text;
        return;
    }
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&text));
}

QString CWnd::GetWindowText() const
{
    if (m_hWnd && m_client->IsNativeControl()) return m_client->NativeText();
    return m_text;
}
