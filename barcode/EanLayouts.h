#pragma once

#include "EanPicture.h"

#include <cstdint>

// Where the parts of the two EAN symbols lie: guards in modules of the whole symbol (quiet zones
// included), digit cells in dots of its picture, digits painted by Draw in modules.

struct Ean13Layout
{
    static constexpr int kDigits = 13;
    static constexpr int kModules = 113;
    // The leading digit has no modules of its own: it selects the number sets of the left half.
    static constexpr bool kLeadingDigitSelectsParity = true;
    static constexpr EanGuard kGuards[] = {{11, 13}, {56, 60}, {103, 105}};
    // The leading digit's cell in the left quiet zone, the others one module into their own seven.
    static constexpr int kDigitColumns[kDigits] = {28, 60, 88, 116, 144, 172, 200, 248, 276, 304, 332, 360, 388};
    static constexpr int kDigitModules[kDigits] = {6, 16, 23, 30, 37, 44, 51, 63, 70, 77, 84, 91, 98};
    static constexpr std::uint8_t kPrintKind = 2;
    static constexpr int kTrackerWidth = 500;
};

struct Ean8Layout
{
    static constexpr int kDigits = 8;
    static constexpr int kModules = 81;
    static constexpr bool kLeadingDigitSelectsParity = false;
    static constexpr EanGuard kGuards[] = {{7, 9}, {38, 42}, {71, 73}};
    // Each cell two modules into its digit's own seven.
    static constexpr int kDigitColumns[kDigits] = {48, 76, 104, 132, 180, 208, 236, 264};
    static constexpr int kDigitModules[kDigits] = {12, 19, 26, 33, 45, 52, 59, 66};
    static constexpr std::uint8_t kPrintKind = 1;
    static constexpr int kTrackerWidth = 400;
};
