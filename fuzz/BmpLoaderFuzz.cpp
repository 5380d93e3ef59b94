// Any bytes as a bitmap file: an accepted file must come out with every pixel written, so the
// same file decoded over two images that start out different gives the same picture.

#include "BmpFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto imageSize = BmpImageSize(bytes);
    const auto decoded = DecodeBmp(bytes);
    if (!imageSize) {
        if (decoded) std::abort();
        return 0;
    }
    QImage zeros(*imageSize, QImage::Format_RGB32);
    QImage ones(*imageSize, QImage::Format_RGB32);
    zeros.fill(0u);
    ones.fill(0xFFFFFFFFu);
    const bool accepted = DecodeBmpInto(bytes, zeros);
    if (DecodeBmpInto(bytes, ones) != accepted || decoded.has_value() != accepted) std::abort();
    if (accepted && (zeros != ones || *decoded != zeros)) std::abort();
    return 0;
}
