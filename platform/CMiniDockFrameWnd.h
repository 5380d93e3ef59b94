#pragma once

#include "CDockBar.h"
#include "CWnd.h"

class CFrameWnd;

// The small top-level frame a floating bar sits in, with a caption and a close box. It belongs
// to the frame the bar docks in and is sized to the bar.
class CMiniDockFrameWnd : public CWnd
{
public:
    // Makes the frame at the screen point, its dock bar laid out for the given orientation.
    bool Create(CFrameWnd* dockSite, CPoint point, DWORD barStyle);
    // Fits the frame around its bars; a frame with no bar left hides itself.
    void RecalcLayout();

    CDockBar m_wndDockBar { true };
    CFrameWnd* m_pDockSite = nullptr;

protected:
    // The close box hides the bars, as their own command would; the frame stays for them.
    void OnClose() override;
};
