#pragma once

#include "CDockBar.h"
#include "CWnd.h"

class CFrameWnd;

// The small top-level frame a floating bar sits in. It belongs to the frame the bar docks in and
// is exactly the size of its bars: the operator neither resizes, minimises nor maximises it. The
// window manager draws no frame around it; it draws its own small caption with the bar's title
// and a close box, so that a drag on the caption moves the bar and a double click there docks it
// back.
class CMiniDockFrameWnd : public CWnd
{
public:
    // The frame's border and caption around its client area.
    static constexpr int kBorder = 3;
    static constexpr int kCaptionHeight = 16;
    static constexpr int kCloseButtonSize = 12;

    // Makes the frame at the screen point, its dock bar laid out for the given orientation.
    bool Create(CFrameWnd* dockSite, CPoint point, DWORD barStyle);
    // Fits the frame around its bars; a frame with no bar left hides itself.
    void RecalcLayout();
    // Turns the rectangle of a client area into the rectangle of the frame around it.
    static void CalcBorders(CRect* rect);
    // The caption and the close box on it, in window coordinates.
    CRect CaptionRect() const;
    CRect CloseButtonRect() const;

    CDockBar m_wndDockBar { true };
    CFrameWnd* m_pDockSite = nullptr;

protected:
    // The close box hides the bars, as their own command would; the frame stays for them.
    void OnClose() override;
    void OnNcCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS* params) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnNcPaint() override;
    // A press on the caption drags the bar as a press on the bar itself would; one on the close
    // box closes the frame when it is let go there.
    void OnNcLButtonDown(UINT hitTest, CPoint point) override;
    void OnNcLButtonUp(UINT hitTest, CPoint point) override;
    // A double click on the caption docks the bar back where it was docked.
    void OnNcLButtonDblClk(UINT hitTest, CPoint point) override;

private:
    // The bar the caption stands for: the first one shown.
    CControlBar* CaptionBar() const;
    void RedrawFrame();

    bool m_closePushed = false;
};
