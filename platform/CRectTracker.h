#pragma once

#include "CRect.h"
#include "WinTypes.h"

class CDC;
class CWnd;

// Holds an object's rectangle, which the operator moves and resizes on the canvas, and draws
// the frame and handles that show it is selected. Track lets the operator drag the rectangle or
// one of its handles; it runs the message loop while the drag lasts, so timers, painting and
// synthetic input go on meanwhile.
class CRectTracker
{
public:
    enum StyleFlags : unsigned {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };

    // What HitTest finds: a handle (the corners clockwise from the top left, then the middles
    // of the top, right, bottom and left sides), the inside, or nothing.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRect m_rect;
    unsigned m_nStyle = 0;
    int m_nHandleSize = 4;

    // The rectangle with everything drawn around it: the frame and outside handles.
    void GetTrueRect(CRect* rect) const;
    int HitTest(CPoint point) const;
    // Shows the cursor of the handle under the mouse when the mouse is in wnd's client area and
    // on the tracker; false otherwise.
    bool SetCursor(CWnd* wnd, UINT hitTest) const;
    // Follows the mouse from point (pressed on the tracker) until the left button goes up
    // (true when the rectangle changed) or Esc or the right button cancels (false, rectangle
    // unchanged). Without allowInvert the result is normalised.
    bool Track(CWnd* wnd, CPoint point, bool allowInvert = false, CWnd* clipTo = nullptr);

    // With solidLine a black frame one pixel outside the rectangle; with resizeInside eight
    // black handles inside it (the four corners only when it is too small for the middle ones).
    // Style 0 draws nothing.
    void Draw(CDC* dc) const;

    bool operator==(const CRectTracker&) const = default;

private:
    void DrawHandles(CDC* dc, const CRect& rect) const;
    // The place of a handle as drawn; false when the style or the size shows no such handle.
    bool GetHandleRect(int handle, CRect* rect) const;
    CRect Moved(const CRect& start, int hit, CPoint delta) const;
};
