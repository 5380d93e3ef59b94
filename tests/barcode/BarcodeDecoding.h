#pragma once

// The independent judge of the barcode tests: dots are printed into a grey image at an integer
// scale with a white margin and read back with zxing-cpp.

#include "DotRows.h"

#include <QString>

#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include <cstdint>
#include <string>
#include <vector>

struct Decoded
{
    bool valid = false;
    std::string text;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    std::string symbologyIdentifier;
};

// Hints that look for the given formats only.
inline ZXing::DecodeHints OnlyFormats(ZXing::BarcodeFormats formats)
{
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    return hints;
}

// Each dot becomes scale x scale black pixels; `margin` white pixels surround the picture.
inline Decoded DecodeDots(const DotRows& rows, const ZXing::DecodeHints& hints, int scale = 2, int margin = 40)
{
    const int width = rows.Width() * scale + 2 * margin;
    const int height = rows.Height() * scale + 2 * margin;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 255);
    for (int y = 0; y < rows.Height(); ++y)
        for (int x = 0; x < rows.Width(); ++x)
            if (rows.At(x, y) != 0)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image[static_cast<std::size_t>(margin + y * scale + dy) * static_cast<std::size_t>(width)
                            + static_cast<std::size_t>(margin + x * scale + dx)]
                            = 0;
    const ZXing::Result result
        = ZXing::ReadBarcode(ZXing::ImageView(image.data(), width, height, ZXing::ImageFormat::Lum), hints);
    return {result.isValid(), result.isValid() ? result.text() : std::string(), result.format(),
        result.symbologyIdentifier()};
}

// The bar row of a pixel string (its first `width` characters) repeated over `rows` rows of dots.
inline DotRows BarRowDots(const QString& pixels, int width, int rows = 40)
{
    DotRows dots(width, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width && x < pixels.size(); ++x)
            dots.Set(x, y, pixels[x] == QLatin1Char('1') ? 1 : 0);
    return dots;
}
