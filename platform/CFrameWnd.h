#pragma once

#include "CControlBar.h"
#include "CMenu.h"
#include "CWnd.h"
#include "FrameworkIds.h"
#include "Resources.h"

#include <QPointer>

#include <memory>
#include <vector>

class CControlBar;
class CDockBar;
class CDocument;
class CMiniDockFrameWnd;
class CView;
class FrameMenuBar;
struct CRuntimeClass;

// What a frame needs to make its view: the view's class and the document it shows.
struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

// A top-level window holding control bars along its edges, a menu bar, and in the rest of its
// client area one pane window (a view or a splitter) with id AFX_IDW_PANE_FIRST.
//
// Commands go to the active view (and through it to its document), then to the frame's own
// table, then to the application. Update handlers of the bars run whenever the application is
// idle, and at once after every command the frame carries out and every
// CDocument::UpdateAllViews; those of menu items run when their menu opens. An item that no
// target handles is disabled. A view becomes the active view when it is activated (a click
// into it, or the frame choosing it), not merely by taking the keyboard focus.
class CFrameWnd : public CWnd
{
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    bool Create(const QString& className, const QString& title, DWORD style = WS_OVERLAPPEDWINDOW,
        const CRect& rect = CRect(0, 0, 800, 600), CWnd* parent = nullptr, UINT menuResource = 0, DWORD exStyle = 0,
        CCreateContext* context = nullptr);
    // Creates the frame with the menu and accelerators registered under the resource id.
    virtual bool LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
        CCreateContext* context = nullptr);
    virtual bool OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    // Makes the view of the context as a child with the given id.
    CView* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Runs OnInitialUpdate of every view in the frame, activates the first and shows the frame.
    void InitialUpdateFrame(CDocument* document, bool makeVisible);

    CView* GetActiveView() const { return m_activeView; }
    // With notify, the view also takes the focus.
    void SetActiveView(CView* view, bool notify = true);
    CDocument* GetActiveDocument() const;

    // Places the bars along their edges and the pane window in the rest.
    virtual void RecalcLayout(bool notify = true);
    // Lays the frame out again once the current message is done.
    void DelayRecalcLayout();
    // Called when the document's title changes, for a caption that shows it.
    virtual void OnUpdateFrameTitle() { }

    // Control bars. Every bar made as a child of the frame belongs to it, wherever it is docked
    // or floats later.
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    const std::vector<CControlBar*>& ControlBars() const { return m_listControlBars; }
    CControlBar* GetControlBar(UINT id) const;
    // Runs the update handlers of every bar's items.
    void UpdateControlBars();
    // A delayed show or hide waits for the next layout.
    void ShowControlBar(CControlBar* bar, bool show, bool delay = false);
    // Makes the dock bars of the sides in dockStyle (CBRS_ALIGN_ bits): top, bottom, left, right.
    void EnableDocking(DWORD dockStyle);
    // Docks the bar in the dock bar with the id (0: the first side the bar may use), into the row
    // under rect (screen coordinates) or as a new last row.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const CRect* rect = nullptr);
    void DockControlBar(CControlBar* bar, CDockBar* dockBar, const CRect* rect = nullptr);
    // Docks the bar back into the place it left in the dock bar when it floated, moved to rect
    // (screen coordinates); without such a place, as DockControlBar.
    void ReDockControlBar(CControlBar* bar, CDockBar* dockBar, const CRect* rect);
    // Moves the bar into a floating frame at the screen point.
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    // The dock bar of a side in dockStyle that the screen rectangle meets, or null.
    CDockBar* CanDock(const CRect& rect, DWORD dockStyle) const;
    CDockBar* GetDockBar(UINT id) const;

    CMenu* GetMenu() const { return m_menu.get(); }
    // Takes the menu over as the menu bar.
    void SetMenu(std::unique_ptr<CMenu> menu);
    void DrawMenuBar();
    // Runs the update handlers of a popup's items, as when it opens.
    void UpdateMenuPopup(CMenu& popup);
    bool LoadAccelTable(UINT resourceId);

    bool OnCmdMsg(UINT id) override;
    bool OnUpdateCmdMsg(CCmdUI& ui) override;
    bool IsCommandHandled(UINT id) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    using CCmdTarget::OnCommand;
    bool PreTranslateMessage(MSG* msg) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Activates the view after (or before) the one that has the keys, in the order the frame
    // holds them: the work of F6 and Shift+F6.
    void ActivateNextPane(bool forward);

private:
    void DestroyEmptyFloatingFrames();
    // Drops the place the bar left in any dock bar when it floated.
    void ForgetDockedPlace(const CControlBar* bar);
    std::vector<CView*> Views() const;
    void RebuildMenuBar();

    CView* m_activeView = nullptr;
    bool m_inRecalcLayout = false;
    std::unique_ptr<CMenu> m_menu;
    // The bar lives in the frame's widget and goes with it.
    QPointer<FrameMenuBar> m_menuBar;
    std::vector<ACCEL> m_accelerators;
    std::vector<CControlBar*> m_listControlBars;
    std::vector<std::unique_ptr<CDockBar>> m_dockBars;
    std::vector<std::unique_ptr<CMiniDockFrameWnd>> m_floatingFrames;
    bool m_recalcPending = false;
    CCreateContext* m_createContext = nullptr;
};

// Makes the view of the context as a child window of parent; the view deletes itself when its
// window ends. Null when the class is no view or the window cannot be made.
CView* CreateViewIn(CWnd* parent, CCreateContext* context, UINT id, const CRect& rect);
