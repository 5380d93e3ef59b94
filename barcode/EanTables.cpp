#include "EanTables.h"

namespace {

// Every module swapped, bar for space.
constexpr std::array<EanDigitCode, 10> Complemented(const std::array<EanDigitCode, 10>& codes)
{
    std::array<EanDigitCode, 10> result{};
    for (std::size_t digit = 0; digit < codes.size(); ++digit)
        for (std::size_t module = 0; module < 7; ++module)
            result[digit][module] = 1 - codes[digit][module];
    return result;
}

// Every code read from right to left.
constexpr std::array<EanDigitCode, 10> Mirrored(const std::array<EanDigitCode, 10>& codes)
{
    std::array<EanDigitCode, 10> result{};
    for (std::size_t digit = 0; digit < codes.size(); ++digit)
        for (std::size_t module = 0; module < 7; ++module)
            result[digit][module] = codes[digit][6 - module];
    return result;
}

constexpr bool A = false;
constexpr bool B = true;

} // namespace

constexpr std::array<EanDigitCode, 10> kEanNumberSetA = {{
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

// The standard defines the other two sets by set A: set C is its complement, and set B is set C
// mirrored.
constexpr std::array<EanDigitCode, 10> kEanNumberSetC = Complemented(kEanNumberSetA);
constexpr std::array<EanDigitCode, 10> kEanNumberSetB = Mirrored(kEanNumberSetC);

constexpr std::array<std::array<bool, 6>, 10> kEan13ParityIsB = {{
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
