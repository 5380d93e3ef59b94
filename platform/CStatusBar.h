#pragma once

#include "CControlBar.h"

#include <QString>

#include <vector>

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

// A bar of text panes along the bottom of a frame. Panes have fixed widths from the left; a
// stretching pane takes what the others leave. Indicator panes show their text only while their
// update handler enables them.
class CStatusBar : public CControlBar
{
public:
    static constexpr int kHeight = 22;
    static constexpr int kGap = 2;

    bool Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = 0xE801);
    bool SetIndicators(const UINT* ids, int count);
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    bool SetPaneText(int index, const QString& text, bool update = true);
    QString GetPaneText(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, CRect* rect) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }

    CSize CalcFixedLayout(bool stretch, bool horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;

private:
    struct Pane
    {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        QString text;
    };
    std::vector<Pane> m_panes;
};
