#pragma once

#include "CImageList.h"
#include "WinTypes.h"

class CBitmap;
class CDC;

// An icon of the program's resources: one picture whose pixels of the mask colour stay clear.
struct IconResource
{
    CImageList picture;
};
using HICON = const IconResource*;

// Registers the picture as the icon with the id; false for an empty picture.
bool RegisterIconResource(UINT id, const CBitmap& picture, COLORREF mask);
// Null when no icon has the id.
HICON LoadIconResource(UINT id);
// Draws the icon at its own size with its top-left corner at (x, y); false for no icon.
bool DrawIcon(CDC* dc, int x, int y, HICON icon);
