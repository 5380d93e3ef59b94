#pragma once

#include "COLORREF.h"
#include "GdiConstants.h"

// A pen as a value: style, width in pixels and colour. A new pen is the stock black pen.
class CPen
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    // A width below 1 draws one pixel wide, as GDI does; an unknown style draws solid, and so
    // does a dash or dot style wider than one pixel.
    bool CreatePen(int style, int width, COLORREF color);
    // BLACK_PEN, WHITE_PEN or NULL_PEN; false for any other index.
    bool CreateStockObject(int index);

    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }
    bool IsNull() const { return m_style == PS_NULL; }

    bool operator==(const CPen&) const = default;

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};
