#include "EanTables.h"

const std::array<EanDigitCode, 10> kEanNumberSetA = {{
    {0, 0, 0, 1, 1, 0, 1},
    {0, 0, 1, 1, 0, 0, 1},
    {0, 0, 1, 0, 0, 1, 1},
    {0, 1, 1, 1, 1, 0, 1},
    {0, 1, 0, 0, 0, 1, 1},
    {0, 1, 1, 0, 0, 0, 1},
    {0, 1, 0, 1, 1, 1, 1},
    {0, 1, 1, 1, 0, 1, 1},
    {0, 1, 1, 0, 1, 1, 1},
    {0, 0, 0, 1, 0, 1, 1},
}};

const std::array<EanDigitCode, 10> kEanNumberSetB = {{
    {0, 1, 0, 0, 1, 1, 1},
    {0, 1, 1, 0, 0, 1, 1},
    {0, 0, 1, 1, 0, 1, 1},
    {0, 1, 0, 0, 0, 0, 1},
    {0, 0, 1, 1, 1, 0, 1},
    {0, 1, 1, 1, 0, 0, 1},
    {0, 0, 0, 0, 1, 0, 1},
    {0, 0, 1, 0, 0, 0, 1},
    {0, 0, 0, 1, 0, 0, 1},
    {0, 0, 1, 0, 1, 1, 1},
}};

const std::array<EanDigitCode, 10> kEanNumberSetC = {{
    {1, 1, 1, 0, 0, 1, 0},
    {1, 1, 0, 0, 1, 1, 0},
    {1, 1, 0, 1, 1, 0, 0},
    {1, 0, 0, 0, 0, 1, 0},
    {1, 0, 1, 1, 1, 0, 0},
    {1, 0, 0, 1, 1, 1, 0},
    {1, 0, 1, 0, 0, 0, 0},
    {1, 0, 0, 0, 1, 0, 0},
    {1, 0, 0, 1, 0, 0, 0},
    {1, 1, 1, 0, 1, 0, 0},
}};

namespace {
constexpr bool A = false;
constexpr bool B = true;
} // namespace

const std::array<std::array<bool, 6>, 10> kEan13ParityIsB = {{
    {A, A, A, A, A, A},
    {A, A, B, A, B, B},
    {A, A, B, B, A, B},
    {A, A, B, B, B, A},
    {A, B, A, A, B, B},
    {A, B, B, A, A, B},
    {A, B, B, B, A, A},
    {A, B, A, B, A, B},
    {A, B, A, B, B, A},
    {A, B, B, A, B, A},
}};
