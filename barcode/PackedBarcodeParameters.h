#pragma once

#include "BarCodeData.h"

#include <QString>

#include <cstdint>
#include <span>

// The packed parameter block that the SetBarCodeData2 operations take in place of a BarCodeData:
//   bytes 0 to 2  not used
//   byte 3        text height in dots
//   byte 4        show-text flag
//   bytes 5 ...   the data text, a string in the ANSI code page ending at the first 0 byte or at
//                 the end of the block
// A block too short for a field gives 0 for that field (an empty text).
struct PackedBarcodeParameters
{
    int textHeight = 0;
    int showText = 0;
    QString text;
};

PackedBarcodeParameters UnpackBarcodeParameters(std::span<const std::uint8_t> block);

// The block's fields as the BarCodeData that the symbologies' SetBarCodeData takes, so the two
// ways of handing over parameters read them alike.
BarCodeData UnpackBarCodeData(std::span<const std::uint8_t> block);
