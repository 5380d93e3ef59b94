#pragma once

#include "CControlBar.h"

#include <vector>

class CDC;

// Sizing styles: which edges the operator may drag (recomputed at every layout), whether they
// are drawn, and whether the first child fills the client area.
constexpr DWORD SCBS_EDGELEFT = 0x01;
constexpr DWORD SCBS_EDGERIGHT = 0x02;
constexpr DWORD SCBS_EDGETOP = 0x04;
constexpr DWORD SCBS_EDGEBOTTOM = 0x08;
constexpr DWORD SCBS_EDGEALL = 0x0F;
constexpr DWORD SCBS_SHOWEDGES = 0x10;
constexpr DWORD SCBS_SIZECHILD = 0x20;

// A dockable bar whose thickness and length the operator changes by dragging its inner edges.
// It shares the length of its dock row with the other sizing bars of the row, and keeps one size
// for the top and bottom, one for the sides and one for floating, which it can keep in the
// application's profile.
class CSizingControlBar : public CControlBar
{
public:
    CSizingControlBar();
    ~CSizingControlBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CSize CalcFixedLayout(bool stretch, bool horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd*, bool) override { }

    // The style's control-bar bits (0x40FFFF) are the bar style, the rest the window's.
    virtual bool Create(const QString& windowName, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    // Starts all three sizes at defaultSize.
    virtual bool Create(const QString& windowName, CWnd* parent, CSize defaultSize, bool hasGripper, UINT id,
        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    // The sizes kept in the profile section "<profileName>-SCBar-<id>", never below the minimums.
    virtual void LoadState(const QString& profileName);
    virtual void SaveState(const QString& profileName);
    // The same for every sizing bar of the frame.
    static void GlobalLoadState(CFrameWnd* frame, const QString& profileName);
    static void GlobalSaveState(CFrameWnd* frame, const QString& profileName);

    DWORD GetSCBStyle() const { return m_dwSCBStyle; }
    void SetSCBStyle(DWORD style) { m_dwSCBStyle = style; }
    bool IsHorzDocked() const;
    bool IsVertDocked() const;
    bool IsTracking() const { return m_bTracking; }
    // The size docked across (horz) or down, never below the minimum.
    CSize DockedSizeAtLeastMinimum(bool horz) const;

    CSize m_szHorz { 200, 200 };
    CSize m_szVert { 200, 200 };
    CSize m_szFloat { 200, 200 };
    CSize m_szMinHorz { 33, 32 };
    CSize m_szMinVert { 33, 32 };
    CSize m_szMinFloat { 37, 32 };

protected:
    virtual void StartEdgeDrag(UINT hitTest);
    virtual void StopEdgeDrag(bool accept);
    virtual void MoveEdgeDrag(int position);
    virtual void InvertDragLine();
    virtual void NcPaintGripper(CDC* dc, const CRect& client);
    // Makes rect (window coordinates) the client area for a bar in the dock bar with the id.
    virtual void NcCalcClient(CRect* rect, UINT dockBarId);
    // Places the row's bars side by side, each overlapping the one before by two pixels.
    virtual void LayOutRow(const std::vector<CControlBar*>& row);

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnNcPaint() override;
    void OnNcCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS* params) override;
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnSettingChange(UINT flags, const QString& section) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnNcLButtonDown(UINT hitTest, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The rectangle of a sizable edge in window coordinates; empty when the edge is not sizable.
    CRect EdgeRect(UINT hitTest) const;
    // The visible bars of this bar's dock row, in order; just this bar when it is not docked.
    std::vector<CControlBar*> VisibleRow() const;
    // The bar's length along its row and thickness across it.
    int Length() const;
    int Thickness() const;
    CSize& DockedSize() { return IsHorzDocked() ? m_szHorz : m_szVert; }
    const CSize& MinDockedSize() const { return IsHorzDocked() ? m_szMinHorz : m_szMinVert; }

    DWORD m_dwSCBStyle = 0;
    UINT m_htEdge = 0;
    int m_nTrackPosMin = 0;
    int m_nTrackPosMax = 0;
    int m_nTrackPosOld = 0;
    int m_nTrackEdgeOfs = 0;
    bool m_bTracking = false;
    bool m_bKeepSize = false;
    bool m_bParentSizing = false;
    bool m_bDragShowContent = false;
    UINT m_nDockBarID = 0;
    int m_cxEdge = 5;

private:
    // Shares the row's length among its bars; false when the row had to be broken first.
    bool NegotiateSpace(int length, bool horz);
    // Shifts delta pixels of length from the bars on one side of a dragged edge to the other.
    void ShiftAlongRow(int delta);
    int AlongRowLimit(bool before) const;
    bool DraggingAlongRow() const;
    // The drag axis position of the point (screen coordinates).
    int AxisPosition(CPoint screen) const;

    bool m_bDragLineShown = false;
};
