#include "CPen.h"

bool CPen::CreatePen(int style, int width, COLORREF color)
{
    m_style = (style >= PS_SOLID && style <= PS_NULL) ? style : PS_SOLID;
    m_width = width < 1 ? 1 : width;
    // Only one-pixel pens are styled: a wider dash or dot pen is made solid, as GDI makes it.
    if (m_width > 1 && m_style != PS_NULL) m_style = PS_SOLID;
    m_color = color & 0x00FFFFFF;
    return true;
}

bool CPen::CreateStockObject(int index)
{
    switch (index) {
    case BLACK_PEN:
        return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    case WHITE_PEN:
        return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case NULL_PEN:
        return CreatePen(PS_NULL, 1, RGB(0, 0, 0));
    default:
        return false;
    }
}
