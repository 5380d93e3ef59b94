#pragma once

#include <cstdint>

// Side record of a line, rectangle or ellipse: pen width 1 to 32 and a pen style
// (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot).
struct _VRX_DRAW_INFO
{
    std::int32_t id = 0;
    std::int32_t penWidth = 1;
    std::int32_t penStyle = 0;

    bool operator==(const _VRX_DRAW_INFO&) const = default;
};
