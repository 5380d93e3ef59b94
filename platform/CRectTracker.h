#pragma once

#include "CRect.h"

class CDC;

// Holds an object's rectangle, which the operator moves and resizes on the canvas, and draws
// the frame and handles that show it is selected.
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

    CRect m_rect;
    unsigned m_nStyle = 0;
    int m_nHandleSize = 4;

    // With solidLine a black frame one pixel outside the rectangle; with resizeInside eight
    // black handles inside it (the four corners only when it is too small for the middle ones).
    // Style 0 draws nothing.
    void Draw(CDC* dc) const;

    bool operator==(const CRectTracker&) const = default;

private:
    void DrawHandles(CDC* dc, const CRect& rect) const;
};
