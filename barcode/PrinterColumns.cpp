/*
 * Packs a pixel string, bar row first and then text rows, each `width` dots long, into 160-dot
 * printer columns behind a 3-byte header.
 */
#include "PrinterColumns.h"

#include <algorithm>

void PackPrinterColumns(const QString& pixels, int width, int textHeight, std::uint8_t kind,
    std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    width = std::max(width, 0);
    const int textDots = std::clamp(textHeight, 0, kPrinterColumnDots);
    const int barDots = kPrinterColumnDots - textDots;
    // A width of 300 gives header bytes 0x01, 0x2C.
    header = {static_cast<std::uint8_t>((width >> 8) & 0xFF), static_cast<std::uint8_t>(width & 0xFF), kind};
    columns.assign(static_cast<std::size_t>(width) * kPrinterColumnBytes, 0);

    const auto isInk = [&](int row, int x) {
        const qsizetype at = static_cast<qsizetype>(row) * width + x;
        return at < pixels.size() && pixels[at] == QLatin1Char('1');
    };
    for (int x = 0; x < width; ++x)
    {
        std::uint8_t* column = columns.data() + static_cast<std::size_t>(x) * kPrinterColumnBytes;
        for (int dot = 0; dot < kPrinterColumnDots; ++dot)
        {
            // With text height 16, dots 0 to 143 copy row 0, and dot 144 takes text row 1.
            const bool ink = dot < barDots ? isInk(0, x) : isInk(dot - barDots + 1, x);
            if (ink)
                column[dot / 8] |= static_cast<std::uint8_t>(0x80 >> (dot % 8));
        }
    }
}
