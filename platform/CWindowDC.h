#pragma once

#include "CDC.h"

class CWnd;

// The context of a whole window, frame included, in window coordinates. It draws only while the
// window's frame is being painted (WM_NCPAINT); made at any other time, it draws nowhere.
class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* wnd);
};
