#pragma once

#include <array>

// The digit codes of the EAN/UPC symbologies, 7 modules per digit (1 = bar), and the parity
// patterns by which the leading digit of an EAN-13 symbol selects number sets for digits 2 to 7.
using EanDigitCode = std::array<int, 7>;

// Number set A: odd parity, the left half.
extern const std::array<EanDigitCode, 10> kEanNumberSetA;
// Number set B: even parity, the left half of EAN-13.
extern const std::array<EanDigitCode, 10> kEanNumberSetB;
// Number set C: the right half.
extern const std::array<EanDigitCode, 10> kEanNumberSetC;
// Per leading digit, for digits 2 to 7: true where number set B is used.
extern const std::array<std::array<bool, 6>, 10> kEan13ParityIsB;
