#pragma once

#include "CDC.h"

class CWnd;

// A context on a window's whole client area. While the window paints it draws through the
// window's painter; at other times the toolkit allows no drawing on a window, so it only
// measures (text extents and the like) and its drawing goes nowhere.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
};
