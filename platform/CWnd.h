#pragma once

#include "CCmdTarget.h"
#include "COLORREF.h"
#include "CPoint.h"
#include "CRect.h"
#include "Cursors.h"
#include "NMHDR.h"
#include "SCROLLINFO.h"
#include "ScrollBarState.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "WindowStyles.h"
#include "WinTypes.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <optional>

class CDC;
class CMenu;
class CScrollBar;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPaintEvent;
class QTimerEvent;
class QWheelEvent;
class QWidget;
class WndClientHost;
class WndFrameWidget;

// What the window procedure sees of a message, as the message loop hands it on.
struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CPoint pt;
};

// What WM_CREATE carries: the window's place, styles, parent and name.
struct CREATESTRUCT
{
    CWnd* parent = nullptr;
    UINT id = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    DWORD dwExStyle = 0;
    QString name;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// What WM_NCCALCSIZE carries: rgrc[0] is the window's rectangle in its parent's client
// coordinates (the screen's for a top-level window), which the handler turns into the client's.
struct NCCALCSIZE_PARAMS
{
    CRect rgrc[3];
};

// What WM_WINDOWPOSCHANGING carries: the place the window is about to take, in its parent's
// client coordinates, and SWP_ flags the handler may change.
struct WINDOWPOS
{
    HWND hwnd = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

// A window. The object exists before Create and may outlive its window; the window itself is a
// pair of widgets (an outer one carrying the border and the scroll bars, an inner one for the
// client area) that forward every event here as the Win32 message it would have been.
// Handlers are the virtual On* functions; each one's default does what the system's default
// window procedure would (usually nothing, through Default()).
class CWnd : public CCmdTarget
{
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The window's handle: this object while its window exists, else null.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd) { return hwnd; }

    // Creates the window. A child (WS_CHILD) is placed at rect in its parent's client area; a
    // window without WS_CHILD is a top-level window placed on the screen. Runs WM_CREATE; a
    // handler answering -1 destroys the window again and Create fails.
    virtual bool Create(const QString& className, const QString& windowName, DWORD style, const CRect& rect,
        CWnd* parent, UINT id);
    bool CreateEx(DWORD exStyle, const QString& className, const QString& windowName, DWORD style,
        const CRect& rect, CWnd* parent, UINT id);
    // Takes over the window of the parent's child with the given id (made by the framework
    // or by a control), so that this object's handlers serve it from now on.
    bool SubclassDlgItem(UINT id, CWnd* parent);
    virtual void PreSubclassWindow() { }
    // Makes this the window of a widget that lives inside a native control (the edit field of
    // a combo box): no frame of its own, and the control deletes the widget.
    bool AttachEmbedded(WndClientHost* host, CWnd* parent, UINT id);
    // Sends WM_DESTROY to this window and then its children, deletes the widgets and calls
    // PostNcDestroy. False when there is no window.
    virtual bool DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message; it is dropped when the window is gone by the time it would run.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled now.
    LRESULT Default();
    // Sees keyboard and mouse messages before they are dispatched, from the target window up to
    // its top-level parent; true eats the message.
    virtual bool PreTranslateMessage(MSG* msg);
    // WM_COMMAND: a control's notification is reflected to it first, then a command runs
    // through OnCmdMsg unless its update handler disables it.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    using CCmdTarget::OnCommand;
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A child's WM_COMMAND or WM_NOTIFY reflected back to it; true when handled.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called after the window is gone; the object may delete itself here.
    virtual void PostNcDestroy();
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    // Notifications to the owner: a WM_NOTIFY whose block starts with header, filled in here
    // with this window and its control id.
    LRESULT SendNotifyToOwner(UINT code, NMHDR* header);

    // Handlers.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnClose();
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    // point is in screen coordinates, as Win32 gives it.
    virtual bool OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual UINT OnGetDlgCode();
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnTimer(UINT_PTR idEvent);
    virtual void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
    virtual void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
    virtual void OnCaptureChanged(CWnd* wnd);
    virtual bool OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnSysColorChange();
    virtual void OnSettingChange(UINT flags, const QString& section);
    // rect is the window's rectangle in screen coordinates while its edge given by side is dragged.
    virtual void OnSizing(UINT side, CRect* rect);
    virtual void OnWindowPosChanging(WINDOWPOS* pos);

    // The non-client area: the frame around the client area, which the window may size, paint
    // and hit-test itself. Points are in screen coordinates.
    virtual void OnNcCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS* params);
    virtual LRESULT OnNcHitTest(CPoint point);
    // Paints through a CWindowDC, in window coordinates.
    virtual void OnNcPaint();
    virtual void OnNcLButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcLButtonUp(UINT hitTest, CPoint point);
    virtual void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    virtual void OnNcMouseMove(UINT hitTest, CPoint point);
    // Before a popup menu shows: runs its items' update handlers through this window's command
    // route.
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, bool sysMenu);

    // Relations.
    CWnd* GetParent() const { return m_parent; }
    // Moves the window into another parent's client area at the same client coordinates;
    // answers the old parent.
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const { return m_owner ? m_owner : m_parent; }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    CWnd* GetTopLevelParent() const;
    UINT GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(UINT id) { m_id = id; }
    CWnd* GetDlgItem(UINT id) const;
    bool IsChild(const CWnd* wnd) const;
    // The child windows, in the order they were created.
    std::vector<CWnd*> GetChildWindows() const;
    // A window made by the framework deletes itself once its window has ended.
    void SetAutoDelete(bool autoDelete) { m_bAutoDelete = autoDelete; }
    bool IsWindowVisible() const;
    bool IsWindowEnabled() const;

    // Styles.
    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    bool ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    bool ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // Geometry. Window rectangles are in screen coordinates; client rectangles start at (0, 0).
    void GetClientRect(CRect* rect) const;
    void GetWindowRect(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    // Child windows move in their parent's client coordinates, top-level ones on the screen.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // Centres the window over its owner (or alternateOwner; a child window within its parent's
    // client area), kept whole on the screen's work area. Without a visible owner a top-level
    // window is centred on the work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    bool ShowWindow(int cmdShow);
    // Moves and sizes the window (unless SWP_NOMOVE, SWP_NOSIZE), raises it above the others
    // when insertAfter is wndTop, and shows it (SWP_SHOWWINDOW) without activating it when
    // SWP_NOACTIVATE is given.
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd* const wndTop;
    bool EnableWindow(bool enable = true);
    void SetWindowText(const QString& text);
    QString GetWindowText() const;
    void GetWindowText(QString& text) const { text = GetWindowText(); }

    // Painting.
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect* rect, bool erase = true);
    void UpdateWindow();
    void RedrawWindow();

    // Focus and capture.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Timers: one per id; setting an id again restarts it. 0 when there is no window.
    UINT_PTR SetTimer(UINT_PTR idEvent, UINT elapse, void* unused = nullptr);
    bool KillTimer(UINT_PTR idEvent);

    // The window's own scroll bars (SB_HORZ, SB_VERT).
    int SetScrollInfo(int bar, SCROLLINFO* info, bool redraw = true);
    bool GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL);
    int SetScrollPos(int bar, int pos, bool redraw = true);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, bool redraw = true);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    int GetScrollLimit(int bar) const;
    void ShowScrollBar(UINT bar, bool show = true);
    void EnableScrollBarCtrl(int bar, bool enable = true);

    // The colour the default WM_ERASEBKGND fills with (white unless set).
    void SetBackgroundColor(COLORREF color) { m_background = color; }

    // The window's client widget, for the platform's own classes (painting contexts, tests).
    QWidget* ClientWidget() const;
    // A dotted frame drawn over the client area after each paint (null: none), for feedback
    // while something is dragged.
    void SetTrackingFrame(const CRect* frame);

    // The painter of the paint in progress in this window, or null.
    QPainter* ActivePainter() const { return m_activePainter; }
    // The painter of the non-client paint in progress, in window coordinates, or null.
    QPainter* ActiveWindowPainter() const { return m_windowPainter; }
    // The client-area rectangle of the paint in progress.
    CRect PaintRect() const { return m_paintRect; }

protected:
    WndFrameWidget* FrameWidget() const { return m_frame; }
    // Sends WM_SIZE when the client area changed size since the last one.
    void NotifyClientSize() { NotifySize(); }

    // Makes the client widget of a new window; controls override it with a native widget.
    virtual WndClientHost* CreateClient(QWidget* parent);
    // A control's own part of the default processing, before the toolkit widget's; true when
    // the message needs nothing more.
    virtual bool ControlDefault(UINT, WPARAM, LPARAM) { return false; }
    WndClientHost* ClientHost() const { return m_client; }
    // Asks the operator through the program's prompts.
    int MessageBox(const QString& text, const QString& caption = QString(), UINT type = 0);

private:
    friend class WndClientHost;
    friend class WndFrameWidget;
    struct CurrentMessage;
    static CurrentMessage*& Current();
    static bool WalkPreTranslate(MSG* msg);
    // The keyboard focus is this window or one inside it.
    bool HoldsFocus() const;

    bool HandleClientEvent(QEvent* event);
    // Whether a widget (or one inside it) is handling an event now, so it must not be deleted.
    static bool InDispatch(QWidget* root);
    // While it lives, the widget counts as handling an event.
    class DispatchScope
    {
    public:
        explicit DispatchScope(QWidget* widget);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        QWidget* m_widget;
    };

protected:
    // Notices that the window ended while a handler ran, even one that deleted it: only addresses
    // are compared, so the window is never touched once it is gone, and its widgets stay until
    // the watch ends.
    class EndWatch
    {
    public:
        explicit EndWatch(CWnd* wnd);
        bool Ended() const;

    private:
        const CWnd* m_wnd;
        WndClientHost* m_host;
        DispatchScope m_scope;
    };

private:
    bool TranslateEvent(WndClientHost* host, QEvent* event);
    bool TranslatePaint(WndClientHost* host, QPaintEvent* event);
    bool TranslateMouse(WndClientHost* host, QMouseEvent* event);
    bool TranslateWheel(WndClientHost* host, QWheelEvent* event);
    bool TranslateKey(WndClientHost* host, QKeyEvent* event);
    bool TranslateTimer(WndClientHost* host, QTimerEvent* event);
    // The mouse over the frame around the client area, or over a part of the client area that
    // WM_NCHITTEST does not call client, as the non-client message of its hit-test code.
    void DeliverNonClientMouse(QEvent* event, UINT clientMessage, CPoint screen, UINT hitTest);
    bool TranslateFrameMouse(QMouseEvent* event);
    // The client area's place inside the window (window coordinates), as WM_NCCALCSIZE gives it.
    CRect NonClientClientRect();
    void PaintNonClient(QPainter& painter);
    void DrawDefaultFrame();
    // Sends WM_WINDOWPOSCHANGING for a move, resize, show or hide, then carries out what the
    // handler left of it.
    void ChangeWindowPos(WINDOWPOS pos);
    // An input message, seen first by PreTranslateMessage up the parent chain.
    void DeliverInput(WndClientHost* host, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DispatchFromWidget(UINT message, WPARAM wParam, LPARAM lParam, QEvent* native);
    LRESULT DispatchToHandlers(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT NativeDefault(UINT message, WPARAM wParam, LPARAM lParam, QEvent* native);
    void OnWidgetScroll(int bar, UINT code, int trackPos);
    void SyncScrollBars();
    void NotifySize();
    // A top-level window that ShowWindow maximised, restored for the first time since: it goes
    // to the size it had before, centred on the work area with its whole frame.
    void PlaceRestoredWindow();
    void DetachWidgets();
    QWidget* Outer() const;
    ScrollBarState& Bar(int bar) { return bar == SB_HORZ ? m_hBar : m_vBar; }
    const ScrollBarState& Bar(int bar) const { return bar == SB_HORZ ? m_hBar : m_vBar; }

    WndFrameWidget* m_frame = nullptr;
    WndClientHost* m_client = nullptr;
    CWnd* m_parent = nullptr;
    CWnd* m_owner = nullptr;
    UINT m_id = 0;
    QString m_text;
    bool m_destroying = false;
    bool m_creating = false;
    bool m_bAutoDelete = false;
    CSize m_lastClientSize { -1, -1 };
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    COLORREF m_background = RGB(255, 255, 255);
    ScrollBarState m_hBar;
    ScrollBarState m_vBar;
    std::map<UINT_PTR, int> m_timers;
    QPainter* m_activePainter = nullptr;
    QPainter* m_windowPainter = nullptr;
    CRect m_paintRect;
    std::optional<CRect> m_trackingFrame;
    // Set by ShowWindow(SW_SHOWMAXIMIZED) until the window is restored (see PlaceRestoredWindow).
    std::optional<CSize> m_restoredSize;
};

// A look at every message before it is translated or dispatched (a drag in progress takes the
// mouse this way); true eats the message.
using MessageFilter = std::function<bool(MSG*)>;
// Installs a filter and answers the one it replaces.
MessageFilter SetMessageFilter(MessageFilter filter);

// The window of a handle that is still alive, else null.
bool IsWindow(HWND hwnd);
// Handle forms of the message calls; a dead handle does nothing and answers 0.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
