#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "WinTypes.h"

// Standard cursor shapes, as Win32 numbers them.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;

struct CursorShape
{
    int id;
};
using HCURSOR = const CursorShape*;

// A standard cursor; an unknown id gives the arrow.
HCURSOR LoadStandardCursor(int id);
// Shows the cursor over the window that last had the mouse (or holds the capture); returns the
// cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Where the mouse was at the last mouse message, in screen coordinates.
bool GetCursorPos(CPoint* point);
// The point of the last mouse message, packed as GetMessagePos does.
DWORD GetMessagePos();
// State of a key or mouse button at the last input message: the high bit (0x8000) when down.
short GetKeyState(int virtualKey);
// Confinement of the cursor is left to the window system; the call only succeeds.
bool ClipCursor(const CRect* rect);
// Ends the capture of whichever window holds it, telling it with WM_CAPTURECHANGED.
bool ReleaseCapture();
