#pragma once

// One cell of a grid by row and column; (-1, -1) names no cell.
class CCellID
{
public:
    int row = -1;
    int col = -1;

    constexpr CCellID() = default;
    constexpr CCellID(int nRow, int nCol)
        : row(nRow)
        , col(nCol)
    {
    }

    // Valid in itself; whether the grid holds it is the grid's question.
    constexpr bool IsValid() const { return row >= 0 && col >= 0; }
    constexpr bool operator==(const CCellID&) const = default;
};
