#pragma once

// A point in device or logical units, as GDI keeps it.
struct CPoint
{
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) { }

    constexpr void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    constexpr CPoint operator+(CPoint o) const { return { x + o.x, y + o.y }; }
    constexpr CPoint operator-(CPoint o) const { return { x - o.x, y - o.y }; }
    constexpr bool operator==(const CPoint&) const = default;
};
