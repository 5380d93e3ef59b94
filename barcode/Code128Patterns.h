#pragma once

#include <array>

// Bar and space widths of the Code 128 symbol characters, values 0 to 105, in modules:
// bar, space, bar, space, bar, space; every character is 11 modules wide.
extern const std::array<const char*, 106> kCode128Widths;
// The stop character: 13 modules, ending with its two-module termination bar.
extern const char* const kCode128StopWidths;
