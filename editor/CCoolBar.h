#pragma once

#include "CSizingControlBar.h"

// A sizing bar that, while docked, shows a gripper with a close button, and hands the
// notifications of its child window on to the window it was created for.
class CCoolBar : public CSizingControlBar
{
public:
    CCoolBar();
    ~CCoolBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    bool Create(const QString& windowName, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP) override;
    bool Create(const QString& windowName, CWnd* parent, CSize defaultSize, bool hasGripper, UINT id,
        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP) override;
    // At idle time: follows the mouse over the close button and the focus inside the bar.
    void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) override;
    virtual bool ShowsGripper() const { return !IsFloating(); }

    // The close button in window coordinates.
    CRect CloseButtonRect() const;
    bool IsCloseButtonPushed() const { return m_bPushed; }
    bool IsCloseButtonRaised() const { return m_bRaised; }
    bool IsActive() const { return m_bActive; }
    const QString& CaptionFaceName() const { return m_sFontFace; }

protected:
    void NcPaintGripper(CDC* dc, const CRect& client) override;
    void NcCalcClient(CRect* rect, UINT dockBarId) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnNcLButtonUp(UINT hitTest, CPoint point) override;
    LRESULT OnNcHitTest(CPoint point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_cyGripper = 12;
    bool m_bPushed = false;
    bool m_bRaised = false;
    CPoint m_ptClose;
    bool m_bActive = false;
    QString m_sFontFace;
    HWND m_hNotifyWnd = nullptr;
};
