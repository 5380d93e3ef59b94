/*
 * Builds the frame around its views, bars and menu. Create loads the menu and hands the create
 * context to OnCreate through m_createContext, so the view is made while the window is being
 * created; the Qt menu bar is built after that. Commands and their update handlers try the active
 * view, then the frame's own table, then the application. After each command the bars are
 * refreshed, unless the frame ended during it. Key messages are checked against F10 and the
 * accelerator table before normal dispatch.
 */
#include "CFrameWnd.h"

#include "CControlBar.h"
#include "CDocument.h"
#include "CMiniDockFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "FrameMenuBar.h"
#include "IdleProcessing.h"
#include "InputState.h"
#include "MenuWidgets.h"
#include "WndBridge.h"

#include <QScopedValueRollback>

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd()
{
    // The toggle flips the toolbar's current WS_VISIBLE state. With no toolbar, the command does
    // nothing and its update handler disables the item.
    OnCommand(ID_VIEW_TOOLBAR, [this] {
        if (CControlBar* bar = GetControlBar(AFX_IDW_TOOLBAR)) ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE));
    });
    OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) {
        CControlBar* bar = GetControlBar(AFX_IDW_TOOLBAR);
        ui->Enable(bar != nullptr);
        ui->SetCheck(bar && (bar->GetStyle() & WS_VISIBLE));
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] {
        if (CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR)) ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE));
    });
    OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) {
        CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR);
        ui->Enable(bar != nullptr);
        ui->SetCheck(bar && (bar->GetStyle() & WS_VISIBLE));
    });
    OnCommand(ID_NEXT_PANE, [this] { ActivateNextPane(true); });
    OnCommand(ID_PREV_PANE, [this] { ActivateNextPane(false); });
    // The lock-key indicators show nothing: the toolkit does not report the lock states.
    for (UINT id : { ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL })
        OnUpdateCommand(id, [](CCmdUI* ui) { ui->Enable(false); });
}

CFrameWnd::~CFrameWnd()
{
    // A frame deleted while its window still exists ends the window here; m_hWnd tells the two
    // cases apart.
    if (m_hWnd) DestroyWindow();
}

bool CFrameWnd::Create(const QString& className, const QString& title, DWORD style, const CRect& rect, CWnd* parent,
    UINT menuResource, DWORD exStyle, CCreateContext* context)
{
    if (menuResource) {
        auto menu = std::make_unique<CMenu>();
        // A menu that fails to load is dropped, so the frame gets no menu bar at all.
        if (menu->LoadMenu(menuResource)) m_menu = std::move(menu);
    }
    // OnCreate runs inside CreateEx and reads the context from this member. The member is cleared
    // right after, so the caller's pointer is never used past Create.
    m_createContext = context;
    // WS_CHILD is stripped, so the frame is made as a top-level window whatever style is passed.
    const bool created = CreateEx(exStyle, className, title, style & ~WS_CHILD, rect, parent, 0);
    m_createContext = nullptr;
    // The bar is built only now, because RebuildMenuBar returns early while m_hWnd is unset.
    if (created && m_menu) RebuildMenuBar();
    return created;
}

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    // One resource id names both the menu and the accelerators. A missing accelerator table does
    // not fail the load.
    if (!Create(QString(), QString(), style, CRect(0, 0, 800, 600), parent, resourceId, 0, context)) return false;
    LoadAccelTable(resourceId);
    return true;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    StartIdleProcessing();
    // A view that cannot be made turns into -1 here, which fails the whole frame creation.
    if (!OnCreateClient(cs, m_createContext)) return -1;
    RecalcLayout();
    return 0;
}

bool CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (context && context->m_pNewViewClass) return CreateView(context) != nullptr;
    return true;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    return CreateViewIn(this, context, id, CRect(0, 0, 0, 0));
}

CView* CreateViewIn(CWnd* parent, CCreateContext* context, UINT id, const CRect& rect)
{
    if (!context || !context->m_pNewViewClass) return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    // An object whose class is not a view is deleted again, and the call yields null.
    if (!view) {
        delete object;
        return nullptr;
    }
    // Once its window exists the view owns itself, so callers must not delete a view this returns.
    view->SetAutoDelete(true);
    view->SetDocument(context->m_pCurrentDoc);
    if (!view->Create(QString(), QString(), WS_CHILD | WS_VISIBLE, rect, parent, id)) {
        // A view whose window failed deletes itself only through its window; this one has none.
        delete view;
        return nullptr;
    }
    return view;
}

std::vector<CView*> CFrameWnd::Views() const
{
    std::vector<CView*> views;
    // Searches the window tree breadth-first from the frame, so nearer views come first. Children
    // of views are searched too, which finds views nested inside a splitter.
    std::vector<CWnd*> pending { const_cast<CFrameWnd*>(this) };
    while (!pending.empty()) {
        CWnd* w = pending.front();
        pending.erase(pending.begin());
        const std::vector<CWnd*> children = w->GetChildWindows();
        for (CWnd* child : children)
            if (auto* view = dynamic_cast<CView*>(child)) views.push_back(view);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return views;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool makeVisible)
{
    const std::vector<CView*> views = Views();
    for (CView* view : views)
        if (IsWindow(view)) view->OnInitialUpdate();
    // An already active view is kept. Otherwise the first view found becomes active without taking
    // the focus.
    if (!m_activeView && !views.empty()) SetActiveView(views.front(), false);
    if (makeVisible) ShowWindow(SW_SHOW);
    UpdateControlBars();
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    m_activeView = view;
    if (notify && IsWindow(view)) view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void CFrameWnd::ActivateNextPane(bool forward)
{
    const std::vector<CView*> views = Views();
    if (views.empty()) return;
    // The cycle goes on from the pane that has the keys, which need not be the active view (a
    // view may take the focus without being activated).
    const CWnd* focus = GetFocus();
    // A pane matches when it has the focus itself or holds the focused window, such as a child
    // control.
    auto at = std::find_if(views.begin(), views.end(), [focus](CView* view) { return focus == view || view->IsChild(focus); });
    if (at == views.end()) at = std::find(views.begin(), views.end(), m_activeView);
    // When neither the focus nor the active view is among the panes, index 0 is used: with 3
    // panes, forward gives pane 1 and backward gives pane 2.
    size_t index = at == views.end() ? 0 : static_cast<size_t>(at - views.begin());
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping: (0 + 3 - 1) % 3
    // = 2.
    index = forward ? (index + 1) % views.size() : (index + views.size() - 1) % views.size();
    SetActiveView(views[index]);
}

// ---- layout and bars ----

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    // Focus given to the frame passes on to the active view, so key presses reach the pane.
    if (IsWindow(m_activeView)) m_activeView->SetFocus();
}

void CFrameWnd::OnDestroy()
{
    // Cleared first, so nothing reaches the active view while the frame's windows are torn down.
    m_activeView = nullptr;
    CWinApp* app = AfxGetApp();
    // Only the application's main frame posts the quit message; other frames simply close.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    CWnd::OnDestroy();
}

// ---- menus and accelerators ----

void CFrameWnd::SetMenu(std::unique_ptr<CMenu> menu)
{
    m_menu = std::move(menu);
    RebuildMenuBar();
}

void CFrameWnd::DrawMenuBar()
{
    RebuildMenuBar();
}

void CFrameWnd::RebuildMenuBar()
{
    if (!m_hWnd) return;
    if (!m_menu) {
        // With no menu, the bar widget is deleted and NotifyClientSize reports the changed client
        // area.
        delete m_menuBar;
        m_menuBar = nullptr;
        FrameWidget()->SetMenuBar(nullptr);
        NotifyClientSize();
        return;
    }
    if (!m_menuBar) {
        m_menuBar = new FrameMenuBar(FrameWidget());
        FrameWidget()->SetMenuBar(m_menuBar);
    }
    const auto& items = m_menu->Items();
    const QList<QAction*> actions = m_menuBar->actions();
    // A caption change keeps the menus; only a change of the items builds the bar anew.
    bool sameShape = actions.size() == static_cast<qsizetype>(items.size());
    for (size_t i = 0; sameShape && i < items.size(); ++i)
        sameShape = (items[i].popup != nullptr) == (actions[static_cast<qsizetype>(i)]->menu() != nullptr);
    if (sameShape) {
        for (size_t i = 0; i < items.size(); ++i)
            actions[static_cast<qsizetype>(i)]->setText(MenuBarCaption(items[i].text));
    } else {
        m_menuBar->clear();
        for (const CMenu::Item& item : items) {
            // Top-level items without a popup get no entry on the bar.
            if (!item.popup) continue;
            QMenu* popup = m_menuBar->AddMenu(MenuBarCaption(item.text));
            CMenu* model = item.popup.get();
            // The sent WM_INITMENUPOPUP runs before the popup is filled, so update handlers can
            // change the model first.
            const auto beforeShow = [this](CMenu& menu) { SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&menu), 0); };
            // The popup is filled once now so the bar has content, and again on each aboutToShow
            // after the update message, so it shows the model as it stands when opened.
            FillQtMenu(*popup, *model, beforeShow);
            QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, model, beforeShow] {
                beforeShow(*model);
                FillQtMenu(*popup, *model, beforeShow);
            });
            // The action carries its command id in its data. The m_hWnd test drops a selection
            // that arrives after the window is gone.
            QObject::connect(popup, &QMenu::triggered, popup, [this](QAction* action) {
                if (m_hWnd) SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(action->data().toUInt()), 0), 0);
            });
        }
    }
    // Any later change to the menu model runs this again, and the shape comparison decides between
    // renaming and rebuilding.
    m_menu->SetChangeListener([this] { RebuildMenuBar(); });
    NotifyClientSize();
}

void CFrameWnd::UpdateMenuPopup(CMenu& popup)
{
    UpdateMenuItems(popup, this);
}

bool CFrameWnd::LoadAccelTable(UINT resourceId)
{
    const auto* table = FindAcceleratorResource(resourceId);
    if (!table) return false;
    m_accelerators = *table;
    return true;
}

bool CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // GetKeyState sets the high bit, 0x8000, while the key is down.
    const bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    const bool control = GetKeyState(VK_CONTROL) & 0x8000;
    // F10 selects the menu bar when it comes up, as Alt alone does (the bar sees that one itself).
    if (msg->message == WM_SYSKEYUP && msg->wParam == VK_F10 && !shift && !control && m_menuBar
        && IsWindow(msg->hwnd) && msg->hwnd->GetTopLevelParent() == this) {
        m_menuBar->SelectFromKeyboard();
        return true;
    }
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return false;
    // FVIRTKEY goes into the state, and each entry's flags are ORed with it. The other bits must
    // then match Shift, Ctrl and Alt exactly: an entry with FCONTROL fires for Ctrl+S but not for
    // Ctrl+Shift+S.
    BYTE state = FVIRTKEY;
    if (shift) state |= FSHIFT;
    if (control) state |= FCONTROL;
    if (GetKeyState(VK_MENU) & 0x8000) state |= FALT;
    for (const ACCEL& accel : m_accelerators) {
        if (accel.key != msg->wParam || (accel.fVirt | FVIRTKEY) != state) continue;
        // The first matching entry sends its command with high word 1 and consumes the key.
        SendMessage(WM_COMMAND, MAKEWPARAM(accel.cmd, 1), 0);
        return true;
    }
    return false;
}

// ---- command routing ----

bool CFrameWnd::OnCmdMsg(UINT id)
{
    // The first target that handles the id ends the search, so a view's handler hides the frame's
    // and the application's for the same id.
    if (m_activeView && m_activeView->OnCmdMsg(id)) return true;
    if (CWnd::OnCmdMsg(id)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id);
}

bool CFrameWnd::OnUpdateCmdMsg(CCmdUI& ui)
{
    // This uses the same order as OnCmdMsg, so an item's state comes from the target that would
    // carry out its command.
    if (m_activeView && m_activeView->OnUpdateCmdMsg(ui)) return true;
    if (CWnd::OnUpdateCmdMsg(ui)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnUpdateCmdMsg(ui);
}

bool CFrameWnd::IsCommandHandled(UINT id)
{
    if (m_activeView && m_activeView->IsCommandHandled(id)) return true;
    if (CWnd::IsCommandHandled(id)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->IsCommandHandled(id);
}

bool CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A handler may end the frame (a close that came while a save waited for its folder).
    const EndWatch watch(this);
    const bool handled = CWnd::OnCommand(wParam, lParam);
    // The bars refresh whether or not the command was handled, so any state a command changed
    // shows at once.
    if (!watch.Ended()) UpdateControlBars();
    return handled;
}
