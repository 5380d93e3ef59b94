#pragma once

// Small helpers of the symbology tests: a class run the way RenderBarcodeDots runs it, a rendered
// record, and the parts of a pixel string.

#include "BarCodeData.h"
#include "RenderBarcodeDots.h"

#include <QString>

#include <cstdint>
#include <vector>

template <class Code> BarCodeData Generate(const QString& data, int textHeight = 24, int showText = 1)
{
    BarCodeData io;
    io.data = data;
    io.textHeight = textHeight;
    io.showText = showText;
    Code code;
    code.SetBarCodeData(io);
    code.GenerateBarCodeBuffer(io);
    return io;
}

inline _VRX_BARCODE_INFO Rendered(
    std::int32_t symbology, const QString& data, int height = 150, int textHeight = 24, int showText = 1)
{
    _VRX_BARCODE_INFO record;
    record.symbology = symbology;
    record.data = data;
    record.height = height;
    record.textHeight = textHeight;
    record.showText = showText;
    RenderBarcodeDots(&record);
    return record;
}

inline QString BarRow(const BarCodeData& io)
{
    return io.pixels.left(io.width);
}

// The text rows of a pixel string, without the bar row.
inline QString TextRows(const BarCodeData& io)
{
    return io.pixels.mid(io.width);
}

inline bool HasInk(const QString& rows)
{
    return rows.contains(QLatin1Char('1'));
}

// A packed parameter block: three unused bytes (set, to show they are ignored), the text height,
// the show-text flag, then the data ending in a zero byte.
inline std::vector<std::uint8_t> Block(int textHeight, int showText, const char* text)
{
    std::vector<std::uint8_t> block
        = { 9, 9, 9, static_cast<std::uint8_t>(textHeight), static_cast<std::uint8_t>(showText) };
    for (const char* c = text; *c; ++c)
        block.push_back(static_cast<std::uint8_t>(*c));
    block.push_back(0);
    return block;
}
