#pragma once

#include "CCellRange.h"
#include "GridItem.h"
#include "NMHDR.h"

// What the grid tells its owner besides the common-control codes; the codes have the values of
// the list-view notifications.
constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100);
constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
constexpr UINT LVN_BEGINLABELEDITW = static_cast<UINT>(-175);
constexpr UINT LVN_ENDLABELEDITW = static_cast<UINT>(-176);
// A grid that stores no cells asks its owner for a cell's content, and warns it of a range about
// to be read.
constexpr UINT LVN_GETDISPINFOW = static_cast<UINT>(-177);
constexpr UINT LVN_ODCACHEHINT = static_cast<UINT>(-113);

// The control id of every in-place editor the grid opens.
constexpr UINT IDC_INPLACE_CONTROL = 8;

// The block of most notifications: the header, then the cell.
struct GridNotify
{
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// The header followed by a cell's content; the in-place editors end their edit with it.
struct GridDispInfo
{
    NMHDR hdr;
    GridItem item;
};

// The header followed by the range of cells about to be read; all -1 when the reading is over.
struct GridCacheHint
{
    NMHDR hdr;
    CCellRange range;
};
