#pragma once

#include "GlyphCell.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

// The text rows of a pixel string: rows by columns of dots (1 = ink), all blank at first.
// Everything written outside the matrix is cut, so no layout can overrun it.
class TextMatrix
{
public:
    TextMatrix() = default;
    TextMatrix(int rows, int columns);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    void Set(int x, int y, std::uint8_t ink);
    // Row y, Columns() dots.
    const std::uint8_t* Row(int y) const
    {
        return m_ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns);
    }

    // Copies the cell's first `cellColumns` columns (the whole cell by default), blank columns
    // included, with its top-left corner at row 0 and the given column, so a later cell overwrites
    // what an earlier one left in shared columns.
    void PlaceCell(const GlyphCell& cell, int column, int cellColumns = std::numeric_limits<int>::max());
    // Rasterises one character in a glyph cell as high as the matrix and places the cell.
    void PlaceCharacter(const QString& character, int column, int cellColumns = std::numeric_limits<int>::max());

    // Appends the rows, top row first, as '0' and '1' characters.
    void AppendTo(QString& pixels) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<std::uint8_t> m_ink;
};
