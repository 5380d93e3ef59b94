/*
 * Answers each known system colour index with a fixed RGB value, so drawing code gets one steady
 * theme whatever the desktop uses.
 */
#include "SysColors.h"

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_ACTIVECAPTION:
        return RGB(153, 180, 209);
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    // Window text and caption text share black; COLOR_INFOTEXT has no case here and falls to the
    // default, which is black too.
    case COLOR_CAPTIONTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_3DFACE:
        return RGB(240, 240, 240);
    case COLOR_3DSHADOW:
        return RGB(160, 160, 160);
    case COLOR_3DHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_INFOBK:
        return RGB(255, 255, 225);
    default:
        return RGB(0, 0, 0);
    }
}
