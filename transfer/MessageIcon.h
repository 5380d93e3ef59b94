#pragma once

#include "CBitmap.h"
#include "COLORREF.h"

// Pixels of this colour are clear in the message icon.
constexpr COLORREF kMessageIconClear = RGB(255, 0, 255);

// The picture of a message folder in the file-transfer dialog's lists and drag image: a folder
// with a printed label, drawn at the given size in pixels.
CBitmap MessageIcon(int size);
