#pragma once

#include <cstdint>

// Side record of a counter: digits printed (1 to 8, the object's charCount) and its range.
struct _VRX_COUNTER_INFO
{
    std::int32_t id = 0;
    std::int32_t digits = 0;
    std::int32_t max = 0;
    std::int32_t min = 0;
    std::int32_t cur = 0;

    bool operator==(const _VRX_COUNTER_INFO&) const = default;
};
