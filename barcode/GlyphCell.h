#pragma once

#include <cstdint>
#include <vector>

// The cell of T rows by T columns into which one character of a human-readable line is
// rasterised (1 = ink). The glyph takes the first T columns rounded down to an even count, so
// with an odd T the last column stays blank.
class GlyphCell
{
public:
    explicit GlyphCell(int size);

    int Size() const { return m_size; }
    // Width of the glyph inside the cell: the size rounded down to an even number.
    int GlyphWidth() const { return GlyphWidthFor(m_size); }
    static int GlyphWidthFor(int size) { return size - size % 2; }

    std::uint8_t At(int x, int y) const { return m_ink[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t ink) { m_ink[Index(x, y)] = ink; }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size) + static_cast<std::size_t>(x);
    }

    int m_size = 0;
    std::vector<std::uint8_t> m_ink;
};
