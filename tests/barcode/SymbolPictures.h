#pragma once

// Small helpers of the symbology tests: a class run the way RenderBarcodeDots runs it, a rendered
// record, and the parts of a pixel string.

#include "BarCodeData.h"
#include "RenderBarcodeDots.h"

#include <QString>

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
