/*
 * Sets a brush's colour or hollow flag. A solid colour drops the top byte of the COLORREF, and
 * each accepted stock index maps to a solid or hollow brush.
 */
#include "CBrush.h"

bool CBrush::CreateSolidBrush(COLORREF color)
{
    m_hollow = false;
    m_color = color & 0x00FFFFFF;
    return true;
}

bool CBrush::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH:
        return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH:
        return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH:
        m_hollow = true;
        m_color = RGB(0, 0, 0);
        return true;
    default:
        return false;
    }
}
