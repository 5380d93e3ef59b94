/*
 * Bit flags for a cell's state. Each flag is a distinct single bit, so one state word can hold
 * several at once.
 */
#pragma once

#include "WinTypes.h"

// The state bits every cell keeps.
namespace GridCellState {
constexpr UINT Focused = 0x01;
constexpr UINT Selected = 0x02;
constexpr UINT DropHighlighted = 0x04;
constexpr UINT ReadOnly = 0x08;
constexpr UINT Fixed = 0x10;
constexpr UINT FixedRow = 0x20;
constexpr UINT FixedCol = 0x40;
constexpr UINT Modified = 0x80;
}
