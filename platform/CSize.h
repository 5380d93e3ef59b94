#pragma once

// A width and height, as GDI keeps them.
struct CSize
{
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) { }

    constexpr bool operator==(const CSize&) const = default;
};
