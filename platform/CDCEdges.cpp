/*
 * Draws 3-D borders, one-pixel frames and two standard control parts, a drop-down button and a
 * check box, entirely out of one-pixel solid fills. DrawEdge paints up to two rings of border,
 * outer then inner, and DrawFrameControl and DrawCheckBox fill their face and then call DrawEdge.
 * FillSolidRect also changes the background colour, so DrawEdge, DrawFrameControl and DrawCheckBox
 * save m_bkColor first and put it back before returning.
 */
#include "CDC.h"

#include "SysColors.h"

namespace {
// Indices for GetSysColor, one pair for each border kind.
struct EdgeColours
{
    int topLeft;
    int bottomRight;
};
}

bool CDC::DrawEdge(CRect* rect, UINT edge, UINT flags)
{
    if (!rect) return false;
    CRect area = *rect;
    // The outer border lies on the rectangle's edge, the inner one a pixel inside it.
    const std::pair<UINT, EdgeColours> borders[] = {
        { BDR_RAISEDOUTER, { COLOR_3DLIGHT, COLOR_3DDKSHADOW } },
        { BDR_SUNKENOUTER, { COLOR_3DSHADOW, COLOR_3DHIGHLIGHT } },
        { BDR_RAISEDINNER, { COLOR_3DHIGHLIGHT, COLOR_3DSHADOW } },
        { BDR_SUNKENINNER, { COLOR_3DDKSHADOW, COLOR_3DLIGHT } },
    };
    const COLORREF bk = m_bkColor;
    // Ring 0 holds the two outer kinds and ring 1 the two inner ones. The area shrinks only after
    // a ring has drawn, so BDR_RAISEDINNER on its own lands on the rectangle's outermost pixels.
    for (int ring = 0; ring < 2; ring++) {
        bool drawn = false;
        for (int i = 0; i < 2; i++) {
            const auto& [bit, colours] = borders[ring * 2 + i];
            // If both kinds of one ring are set, they draw on the same pixels and the second wins.
            // Once the area is empty, nothing more is drawn.
            if (!(edge & bit) || area.IsRectEmpty()) continue;
            drawn = true;
            const COLORREF tl = GetSysColor(colours.topLeft);
            const COLORREF br = GetSysColor(colours.bottomRight);
            // Top and left are painted before bottom and right, so the top-right and bottom-left
            // corner pixels end up in the bottom-right colour.
            if (flags & BF_TOP) FillSolidRect(area.left, area.top, area.Width(), 1, tl);
            if (flags & BF_LEFT) FillSolidRect(area.left, area.top, 1, area.Height(), tl);
            if (flags & BF_BOTTOM) FillSolidRect(area.left, area.bottom - 1, area.Width(), 1, br);
            if (flags & BF_RIGHT) FillSolidRect(area.right - 1, area.top, 1, area.Height(), br);
        }
        // Only this local copy shrinks; the caller's rectangle is left as it was.
        if (drawn) area.DeflateRect(1, 1);
    }
    m_bkColor = bk;
    return true;
}

void CDC::FrameRect(const CRect* rect, const CBrush* brush)
{
    // A hollow brush or an empty rectangle draws nothing. Each side is a one-pixel FillRect, and
    // the corners are filled twice.
    if (!rect || !brush || brush->IsHollow() || rect->IsRectEmpty()) return;
    const CRect& r = *rect;
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), brush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), brush);
}

bool CDC::DrawFrameControl(CRect* rect, UINT type, UINT state)
{
    if (!rect || rect->IsRectEmpty()) return false;
    // The state must be DFCS_BUTTONCHECK, with DFCS_CHECKED or without it. Any other bit makes the
    // scroll test below fail, and the call returns false.
    if (type == DFC_BUTTON && (state & ~DFCS_CHECKED) == DFCS_BUTTONCHECK) {
        DrawCheckBox(*rect, state & DFCS_CHECKED);
        return true;
    }
    if (type != DFC_SCROLL || state != DFCS_SCROLLDOWN) return false;
    const COLORREF bk = m_bkColor;
    FillSolidRect(*rect, GetSysColor(COLOR_3DFACE));
    CRect edge = *rect;
    DrawEdge(&edge, BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);
    // A small black triangle pointing down, in the middle of the button.
    const int side = std::max(1, std::min(rect->Width(), rect->Height()) / 3);
    const int left = rect->left + (rect->Width() - side) / 2;
    const int top = rect->top + (rect->Height() - (side + 1) / 2) / 2;
    for (int row = 0; row < (side + 1) / 2; row++)
        FillSolidRect(left + row, top + row, side - 2 * row, 1, GetSysColor(COLOR_WINDOWTEXT));
    m_bkColor = bk;
    return true;
}

void CDC::DrawCheckBox(const CRect& rect, bool checked)
{
    const COLORREF bk = m_bkColor;
    FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
    CRect edge = rect;
    DrawEdge(&edge, BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT);
    if (checked) {
        // A tick of two strokes, three pixels thick, inside the sunken edge.
        const int inner = std::max(1, rect.Width() - 4);
        const int left = rect.left + 2 + inner / 5;
        const int bottom = rect.top + 2 + inner * 3 / 4;
        const int foot = inner / 5;
        const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
        for (int i = 0; i <= foot; i++)
            FillSolidRect(left + i, bottom - foot + i - 2, 1, 3, ink);
        // The long stroke rises one pixel per column over 2 * foot + 1 columns, up and to the
        // right from where the short stroke ends.
        for (int i = 1; i <= 2 * foot + 1; i++)
            FillSolidRect(left + foot + i, bottom - i - 2, 1, 3, ink);
    }
    m_bkColor = bk;
}
