#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The printer byte image that the GenerateBarCodeBuffer2 operations make from a pixel string:
// a 3-byte header (the width's high byte, its low byte, the symbology's kind number) and, per dot
// column from left to right, 20 bytes for 160 dots, the most significant bit of the first byte
// topmost. The upper 160 - T dots repeat the bar row, the lower T dots are the text rows
// 1 to T (with T above 160 only the first 160 text rows fit). Positions the pixel string does not
// hold stay blank.
constexpr int kPrinterColumnDots = 160;
constexpr int kPrinterColumnBytes = kPrinterColumnDots / 8;

void PackPrinterColumns(const QString& pixels, int width, int textHeight, std::uint8_t kind,
    std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
