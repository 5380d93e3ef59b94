#pragma once

#include "COLORREF.h"
#include "GdiConstants.h"

// A brush as a value: a solid colour, or hollow (fills nothing). A new brush is the stock white brush.
class CBrush
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    bool CreateSolidBrush(COLORREF color);
    // WHITE_BRUSH, BLACK_BRUSH or NULL_BRUSH (HOLLOW_BRUSH); false for any other index.
    bool CreateStockObject(int index);

    bool IsHollow() const { return m_hollow; }
    COLORREF Color() const { return m_color; }

    bool operator==(const CBrush&) const = default;

private:
    bool m_hollow = false;
    COLORREF m_color = RGB(255, 255, 255);
};
