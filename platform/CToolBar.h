#pragma once

#include "CBitmap.h"
#include "CControlBar.h"

#include <vector>

// A row of picture buttons, each carrying a command. A press and release on an enabled button
// sends its command to the owner (the frame); the buttons show the state their update
// handlers give them. Pictures are drawn by the program; there are no tool tips.
class CToolBar : public CControlBar
{
public:
    static constexpr int kButtonWidth = 38;
    static constexpr int kButtonHeight = 32;
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kGripperWidth = 8;
    static constexpr int kBorder = 2;

    bool CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const CRect& borders, UINT id);
    // The buttons and pictures of the toolbar resource; false when there is none.
    bool LoadToolBar(UINT resourceId);
    bool SetButtons(const std::vector<UINT>& ids);
    void SetButtonPicture(UINT command, const CBitmap& picture);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, CRect* rect) const;
    bool IsButtonEnabled(int index) const;
    bool IsButtonChecked(int index) const;

    // The bar in one row or column.
    CSize CalcFixedLayout(bool stretch, bool horz) override;
    // Docked on a side, the bar wraps its buttons into as many columns as the side's length needs.
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler) override;

    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // On a button the second click presses it again; elsewhere it floats or docks the bar.
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    struct Button
    {
        UINT id = 0;
        CBitmap picture;
        bool enabled = true;
        bool checked = false;
    };
    int HitTest(CPoint point) const;
    // The buttons run across a bar docked at the top or bottom or floating, else down.
    bool IsHorz() const { return !(m_barStyle & CBRS_ORIENT_VERT); }
    // The places of the buttons in a bar laid out across (horz) or down in columns of at most
    // columnLength; and as the bar lies now.
    std::vector<CRect> ItemRects(bool horz, int columnLength) const;
    std::vector<CRect> ItemRects() const;
    CSize LayoutSize(bool horz, int columnLength) const;
    int LeadingMargin() const;

    // A column length no bar reaches: all buttons in one column.
    static constexpr int kUnwrapped = 1 << 20;

    std::vector<Button> m_buttons;
    // The length of the columns the bar was last laid out in down a side.
    int m_columnLength = kUnwrapped;
    int m_pressed = -1;
    bool m_pressedInside = false;
};
