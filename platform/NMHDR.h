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
