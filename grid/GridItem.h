#pragma once

#include "COLORREF.h"
#include "LOGFONTW.h"
#include "WinTypes.h"

#include <QString>

// Which fields of a GridItem count.
namespace GridItemMask {
constexpr UINT Text = 0x0001;
constexpr UINT Image = 0x0002;
constexpr UINT Data = 0x0004;
constexpr UINT State = 0x0008;
constexpr UINT BkClr = 0x0010;
constexpr UINT FgClr = 0x0020;
constexpr UINT Format = 0x0040;
constexpr UINT Font = 0x0080;
constexpr UINT Margin = 0x0100;
constexpr UINT All = 0xFFFFFFFF;
}

// The content of one cell, as moved in and out of the grid several attributes at once.
struct GridItem
{
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT nState = 0;
    UINT nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = 0;
    COLORREF crFgClr = 0;
    // The cell's data; in an in-place editor's end notification, the key that ended the edit.
    LPARAM lParam = 0;
    LOGFONTW lfFont;
    UINT nMargin = 0;
    QString strText;
};
