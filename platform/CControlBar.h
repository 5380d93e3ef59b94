#pragma once

#include "CWnd.h"

#include <memory>
#include <optional>

class CDockBar;
class CDockContext;
class CFrameWnd;

// Control bar styles, as the framework numbers them.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr DWORD TBSTYLE_FLAT = 0x0800;

// What CalcDynamicLayout is asked for.
constexpr DWORD LM_STRETCH = 0x01;
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_MRUWIDTH = 0x04;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_VERTDOCK = 0x10;
constexpr DWORD LM_LENGTHY = 0x20;
constexpr DWORD LM_COMMIT = 0x40;

// A bar along an edge of a frame: toolbars, the status bar and the bars the operator may dock.
// The frame lays the bars out and asks them to update their items from the command handlers.
// A dockable bar lives in one of the frame's dock bars, or floating in a small frame of its own.
class CControlBar : public CWnd
{
public:
    CControlBar();
    ~CControlBar() override;

    // The bar's size: stretched to the whole edge or its own, laid along (horz) or across.
    virtual CSize CalcFixedLayout(bool stretch, bool horz) = 0;
    // The size for a length along the bar in one of the LM_ modes; bars of fixed shape answer
    // their fixed size.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // Runs the update handlers of the bar's items through target.
    virtual void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) = 0;

    DWORD GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(DWORD style) { m_barStyle = style; }
    // The sides the bar may be docked on (CBRS_ALIGN_ bits); 0 makes it undockable.
    void EnableDocking(DWORD dockStyle);
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    bool IsFloating() const;
    bool IsDockBar() const { return m_bDockBar; }
    // Visible, counting a show or hide still waiting for the next layout.
    bool IsVisible() const;
    // Shows or hides at the next layout of the frame.
    void DelayShow(bool show);
    // Carries out a waiting show or hide; true when there was one.
    bool ApplyDelayedShow();

    // The frame the bar belongs to, the dock bar holding it (null while it is in none) and the
    // mouse handling that drags it between them.
    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    std::unique_ptr<CDockContext> m_pDockContext;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    // A left press in a docked or floating bar starts the docking drag; a double click toggles
    // between docked and floating.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

    DWORD m_barStyle = 0;
    DWORD m_dwDockStyle = 0;
    bool m_bDockBar = false;

private:
    std::optional<bool> m_delayedShow;
};
