#include "TextMatrix.h"

#include "TextToMatrix.h"

#include <algorithm>

TextMatrix::TextMatrix(int rows, int columns)
    : m_rows(std::max(rows, 0))
    , m_columns(std::max(columns, 0))
    , m_ink(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns), 0)
{
}

void TextMatrix::Set(int x, int y, std::uint8_t ink)
{
    if (x < 0 || y < 0 || x >= m_columns || y >= m_rows)
        return;
    m_ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(x)] = ink;
}

void TextMatrix::PlaceCell(const GlyphCell& cell, int column, int cellColumns)
{
    // Clipped once here rather than per dot: long human-readable lines place many cells.
    const int rows = std::min(cell.Size(), m_rows);
    const int first = std::max(0, -column);
    const int last = std::min({cell.Size(), cellColumns, m_columns - column});
    for (int y = 0; y < rows; ++y)
    {
        std::uint8_t* line = m_ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns);
        for (int x = first; x < last; ++x)
            line[column + x] = cell.At(x, y);
    }
}

void TextMatrix::PlaceCharacter(const QString& character, int column, int cellColumns)
{
    // As PlaceCell with the character's glyph cell, taken from the kept glyph without making the
    // cell: the glyph's columns, then the cell's blank ones beyond the glyph width.
    const int cellSize = m_rows;
    const int glyphWidth = GlyphCell::GlyphWidthFor(cellSize);
    const std::vector<std::uint8_t>& glyph = RasterisedGlyph(character, cellSize);
    const int first = std::max(0, -column);
    const int last = std::min({cellSize, cellColumns, m_columns - column});
    const int glyphLast = std::min(last, glyphWidth);
    for (int y = 0; y < m_rows && first < last; ++y)
    {
        std::uint8_t* line = m_ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns);
        const std::uint8_t* ink = glyph.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyphWidth);
        // Plain loops: a glyph row is a few dozen dots, too short to be worth a library copy.
        for (int x = first; x < glyphLast; ++x)
            line[column + x] = ink[x];
        for (int x = std::max(first, glyphLast); x < last; ++x)
            line[column + x] = 0;
    }
}

void TextMatrix::AppendTo(QString& pixels) const
{
    const qsizetype start = pixels.size();
    pixels.resize(start + static_cast<qsizetype>(m_ink.size()));
    QChar* out = pixels.data() + start;
    for (const std::uint8_t ink : m_ink)
        *out++ = ink ? QLatin1Char('1') : QLatin1Char('0');
}
