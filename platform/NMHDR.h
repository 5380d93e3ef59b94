#pragma once

#include "WinTypes.h"

class CWnd;
using HWND = CWnd*;

// The head of every WM_NOTIFY block: who sends it and what it says.
struct NMHDR
{
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// Notifications of the common controls, with the codes Win32 gives them.
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
constexpr UINT LVN_BEGINDRAG = static_cast<UINT>(-109);
