#pragma once

#include "CPoint.h"
#include "WinTypes.h"

class CWnd;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// The program's window whose client area or frame holds the screen point, the innermost one;
// null over no window of the program.
CWnd* WindowFromPoint(CPoint screenPoint);
// Milliseconds since an arbitrary fixed moment, wrapping like the system's tick count.
DWORD GetTickCount();
// The longest time between two presses that still makes a double click, in milliseconds.
UINT GetDoubleClickTime();
