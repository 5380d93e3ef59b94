#pragma once

#include "CDC.h"

class CWnd;

// The context of a window's WM_PAINT: it draws through the window's painter onto the area being
// painted. Made outside a paint, it draws nowhere.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);

    struct PAINTSTRUCT
    {
        CRect rcPaint;
    } m_ps;
};
