#pragma once

#include <cstdint>
#include <vector>

// Rows of dots of an image or a barcode, one byte per dot (1 = dot), top row first.
// Records share one instance through a pointer to const, so a copy can never dangle.
class DotRows
{
public:
    DotRows() = default;
    DotRows(int width, int height);
    // Rows given whole, row after row; dots that do not make up width x height rows give blank rows.
    DotRows(int width, int height, std::vector<std::uint8_t> dots);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    std::uint8_t At(int x, int y) const { return m_dots[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t dot) { m_dots[Index(x, y)] = dot; }
    const std::uint8_t* Row(int y) const { return m_dots.data() + Index(0, y); }
    std::uint8_t* Row(int y) { return m_dots.data() + Index(0, y); }

    bool operator==(const DotRows&) const = default;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_dots;
};
