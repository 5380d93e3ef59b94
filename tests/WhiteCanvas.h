#pragma once

#include "CDC.h"

// What the drawing tests draw on: a memory context holding a white bitmap of the given size.
struct WhiteCanvas
{
    CDC dc;
    CBitmap bitmap;

    WhiteCanvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
};
