#pragma once

#include "CFont.h"
#include "CWnd.h"
#include "Icons.h"

#include <memory>
#include <vector>

class CDC;

// Tab styles: where the tabs run, whether they share the strip equally, whether a page slides in.
constexpr DWORD TCS_UP = 0x0001;
constexpr DWORD TCS_DOWN = 0x0002;
constexpr DWORD TCS_MONOSPACE = 0x0004;
constexpr DWORD TCS_ANIMATE = 0x0008;

// A window holding page windows and a strip of tabs, one per page, along its top or bottom edge;
// a click on a tab shows that page and hides the one shown before.
class CCoolTabCtrl : public CWnd
{
public:
    // One page: its window, its tab's title, icon and place.
    struct CPageItem
    {
        CWnd* m_pWnd = nullptr;
        // The control made the window and destroys and deletes it.
        bool m_bCreatedHere = false;
        QString m_sText;
        HICON m_hIcon = nullptr;
        CRect m_rect;
    };

    CCoolTabCtrl();
    ~CCoolTabCtrl() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The low four bits of the style are the tab style (TCS_UP when none is given).
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    // Appends a page for a window the caller keeps; the window is hidden on the page area.
    CPageItem* AddPage(CWnd* wnd, const QString& title, UINT iconId = 0);
    // Makes the page from a dialog class and its template, as a child dialog of the control.
    bool AddPage(const CRuntimeClass* dialogClass, UINT templateId, const QString& title, UINT iconId = 0);
    void SetActivePage(int index);
    int GetActivePage() const { return m_nActivePage; }
    // Null when there is no page of the index.
    CPageItem* GetPageItem(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Recomputes the tabs, shows the active page (page 0 when none) and repaints.
    void UpdateLayout();

    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    void SetStyleAnimate(bool animate);
    // TCS_DOWN puts the tabs at the bottom, anything else at the top.
    void SetStyleDirection(DWORD direction);
    void SetStyleMonoSpace(bool monoSpace);
    // 1: one 3-D frame around the page area; 2: two.
    void SetFrameStyle(int style) { m_nBorder = style; }

    // The area the pages take: the client area less the tab strip and the frame.
    void GetPageRect(CRect* rect) const;
    // The title as a tab of the width shows it: cut two characters at a time (ten times at most)
    // until it fits, and then ending in "...".
    static QString FitTitle(CDC& dc, const QString& title, int width);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnSizing(UINT side, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR idEvent) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int GetTabWidth(const CPageItem& page, CDC& dc) const;
    void CalcTabRects();
    void DrawItem(CDC& dc, const CPageItem& page, DWORD style, bool active) const;
    // Where a page's window sits when it is shown.
    CRect PageWindowRect() const;

    bool m_bEraseBkgnd = true;
    CFont m_font;
    int m_nActivePage = -1;
    DWORD m_dwStyle = TCS_DOWN;
    int m_nBorder = 1;
    std::vector<std::unique_ptr<CPageItem>> m_pages;
};
