#pragma once

#include "CBitmap.h"
#include "COLORREF.h"
#include "WinTypes.h"

// The pictures of the toolbar buttons, drawn here rather than shipped as bitmaps.
constexpr int kButtonPictureWidth = 38;
constexpr int kButtonPictureHeight = 32;
// The background of every picture, which the toolbar shows as the button face.
constexpr COLORREF kButtonPictureBackground = RGB(192, 192, 192);

// The picture of the button carrying a command; a blank picture for a command without one.
CBitmap ToolbarPicture(UINT command);
