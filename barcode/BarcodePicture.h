#pragma once

#include "BarCodeData.h"
#include "TextMatrix.h"

#include <QString>

#include <cstdint>
#include <vector>

// A symbol's picture as dots, the form in which the symbologies make it: the bar row (1 = bar)
// and the text rows of the human-readable line (1 = ink), all as wide as the bar row. The pixel
// string of BarCodeData is written from it; the barcode record's rows are filled from it directly.
class BarcodePicture
{
public:
    BarcodePicture() = default;
    // The bar row (1 = bar), under it `textHeight` blank text rows.
    BarcodePicture(std::vector<std::uint8_t> bars, int textHeight);

    int Width() const { return static_cast<int>(m_bars.size()); }
    const std::vector<std::uint8_t>& Bars() const { return m_bars; }
    TextMatrix& Text() { return m_text; }
    const TextMatrix& Text() const { return m_text; }

    // Puts the picture into the record: its width, and the pixel string of the bar row and the
    // text rows. A picture that was never made (no columns) leaves the record as it was.
    void WriteTo(BarCodeData& data) const;

private:
    std::vector<std::uint8_t> m_bars;
    TextMatrix m_text;
};
