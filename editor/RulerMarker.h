#pragma once

#include "COLORREF.h"
#include "CRect.h"
#include "WinTypes.h"

// A draggable marker of a ruler, found by its id.
struct RulerMarker
{
    int position = 0;
    int id = 0;
    unsigned style = 0;
    COLORREF color = RGB(0, 0, 0);
};

// What a ruler tells its target about a marker drag, after the WM_NOTIFY header.
constexpr UINT RULER_NOTIFY_MARKER = 0x1112;
constexpr int RULER_MARKER_DRAGGING = 2;
constexpr int RULER_MARKER_RELEASED = 1;

// The area a marker covers at the given place along the ruler (its position less the ruler's
// marker offset): halfWidth to each side of it, across the whole ruler.
CRect MarkerRect(bool vertical, const CRect& client, int place, int halfWidth);
