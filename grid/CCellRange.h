/*
 * A rectangle of grid cells given by inclusive corners, with tests for validity and membership and
 * an intersection of two ranges; it is a plain value compared member by member.
 */
#pragma once

#include "CCellID.h"

#include <algorithm>

// A rectangle of cells, corners inclusive; all -1 names no range.
class CCellRange
{
public:
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;

    constexpr CCellRange() = default;
    constexpr CCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
        : minRow(nMinRow)
        , minCol(nMinCol)
        , maxRow(nMaxRow)
        , maxCol(nMaxCol)
    {
    }

    constexpr bool IsValid() const
    {
        // Beyond non-negative corners, the corners must be in order, so a range whose minRow lies
        // below maxRow's row is refused.
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow && minCol <= maxCol;
    }
    constexpr bool InRange(int row, int col) const
    {
        return minRow <= row && row <= maxRow && minCol <= col && col <= maxCol;
    }
    constexpr bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
    constexpr CCellID GetTopLeft() const { return { minRow, minCol }; }
    constexpr CCellRange Intersect(const CCellRange& other) const
    {
        // Disjoint ranges intersect to a reversed range: (0,0,2,2) with (5,5,6,6) gives (5,5,2,2),
        // which IsValid refuses, so callers test the result.
        return { std::max(minRow, other.minRow), std::max(minCol, other.minCol), std::min(maxRow, other.maxRow),
            std::min(maxCol, other.maxCol) };
    }
    constexpr bool operator==(const CCellRange&) const = default;
};
