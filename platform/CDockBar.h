#pragma once

#include "CControlBar.h"

#include <vector>

// The ids of a frame's four dock bars, and of the dock bar inside a floating frame.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

// The strip along one edge of a frame (or the inside of a floating frame) that holds docked
// bars in rows. Neighbouring bars and rows overlap by two pixels, so that their borders meet.
class CDockBar : public CControlBar
{
public:
    explicit CDockBar(bool floating = false);

    // The dock bar of the side given by the CBRS_ALIGN_ bit of style, as a child of parent.
    bool Create(CWnd* parent, DWORD style, UINT id);

    // One place in the rows. A place holder keeps the place a bar left when it floated, so that
    // it can come back there; it takes no room and is never shown.
    struct Slot
    {
        CControlBar* bar = nullptr;
        bool placeHolder = false;
    };
    // The bars in rows: an entry without a bar ends a row, and the list starts with one.
    std::vector<Slot> m_arrBars { Slot {} };
    bool m_bFloating;
    // Set while the frame only measures: the bars are not moved.
    bool m_bLayoutQuery = false;
    // The part of the frame's client area left to the dock bar at the last layout.
    CRect m_rectLayout;

    bool IsHorz() const { return (m_barStyle & CBRS_ORIENT_HORZ) != 0; }
    // The length along the dock bar that the frame left it at the last layout; without one (a
    // floating dock bar, or before the first layout), more than any bar needs.
    int AvailableLength() const;
    // Takes the bar in, or moves it when it is here already: into the row under the middle of rect
    // (screen coordinates) at its place along the row, or a new row where the middle falls before
    // the first row or after the last; without rect, as a new last row. The bar becomes a child of
    // the dock bar.
    void DockControlBar(CControlBar* bar, const CRect* rect = nullptr);
    // Takes the bar back into the place it left, when this dock bar holds it, and moves it to
    // rect (screen coordinates); else as DockControlBar.
    void ReDockControlBar(CControlBar* bar, const CRect* rect);
    // False when the bar is not here. An emptied row goes with it, unless the bar leaves a place
    // holder behind.
    bool RemoveControlBar(CControlBar* bar, bool leavePlaceHolder = false);
    // Forgets the place the bar left here, if any.
    void RemovePlaceHolder(const CControlBar* bar);
    // Ends the row after the bar, so that the bars behind it start a new row.
    void InsertRowBreakAfter(CControlBar* bar);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    // The visible bars of the row holding bar, in order.
    std::vector<CControlBar*> RowOf(const CControlBar* bar) const;
    // The visible bars of the dock bar in rows.
    std::vector<std::vector<CControlBar*>> VisibleRows() const;

    CSize CalcFixedLayout(bool stretch, bool horz) override;
    void OnUpdateCmdUI(CFrameWnd*, bool) override { }

protected:
    bool OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT, CPoint) override { }
    void OnLButtonDblClk(UINT, CPoint) override { }

private:
    // Takes the bar over from the dock bar holding it, as a child of this one.
    void Adopt(CControlBar* bar);
    // Erases the slot; a row left without slots goes with it.
    void EraseSlot(std::vector<Slot>::iterator slot);
    std::vector<Slot>::iterator FindSlot(const CControlBar* bar, bool placeHolder);
};
