#pragma once

#include "CPoint.h"
#include "WinMessages.h"
#include "WinTypes.h"

class CWnd;

// The program's window whose client area or frame holds the screen point, the innermost one;
// null over no window of the program. A drag image never counts: the mouse goes through it.
CWnd* WindowFromPoint(CPoint screenPoint);
// Milliseconds since an arbitrary fixed moment, wrapping like the system's tick count.
DWORD GetTickCount();
// The longest time between two presses that still makes a double click, in milliseconds.
UINT GetDoubleClickTime();
